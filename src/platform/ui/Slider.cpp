/*
 * Clamps the value with the bounds in either order, then sizes the fill through its anchors, so it
 * follows its parent's width.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/SceneObject.h"

namespace stylora {

void Slider::SetValue(float v) {
    value_ = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (!fill) return;
    fill->anchorMin = {0, 0};
    fill->anchorMax = {normalized(), 1};
    fill->sizeDelta = {0, 0};
    fill->pivot = {0, 0.5f};
    fill->SetAnchoredPosition({0, 0});
}

}  // namespace stylora
