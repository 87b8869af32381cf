/*
 * Turns a value into the width of the bar's fill through anchors.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/SceneObject.h"

namespace stylora {

void Slider::SetValue(float v) {
    // std::clamp needs its low bound first, so reversed limits are sorted.
    value_ = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    for (SceneObject* o : {fill, pattern}) {
        if (!o) continue;
        o->anchorMin = {0, 0};
        o->anchorMax = {normalized(), 1};
        o->sizeDelta = {0, 0};
        o->pivot = {0, 0.5f};
        o->SetAnchoredPosition({0, 0});
    }
}

}  // namespace stylora
