#pragma once
#include "platform/Component.h"

namespace stylora {

// Clips what its object's subtree draws, and the taps it takes, to the
// object's rectangle (a scrolling list shows only what is inside its window).
class RectMask : public Component {
    STYLORA_COMPONENT(RectMask)
};

}  // namespace stylora
