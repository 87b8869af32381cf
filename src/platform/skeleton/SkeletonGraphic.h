#pragma once
#include "platform/skeleton/SkeletonRenderer.h"

namespace stylora {

// A skeleton on a canvas, drawn with the screen objects in hierarchy order.
class SkeletonGraphic : public SkeletonRenderer {
    STYLORA_COMPONENT(SkeletonGraphic)
public:
    bool raycastTarget = false;  // skeletons do not catch taps unless asked to
};

}  // namespace stylora
