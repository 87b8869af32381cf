#pragma once
#include <functional>

#include "platform/Component.h"

namespace stylora {

// A circle (radius > 0) or the object's rectangle that reacts to taps, for
// world objects such as bubbles and characters.
class TapCollider : public Component {
    STYLORA_COMPONENT(TapCollider)
public:
    float radius = 0;
    std::function<void()> onTap;
};

}  // namespace stylora
