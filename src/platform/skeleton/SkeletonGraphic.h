#pragma once
#include "platform/skeleton/SkeletonRenderer.h"

namespace stylora {

// A skeleton on a canvas, drawn with the screen objects in hierarchy order.
class SkeletonGraphic : public SkeletonRenderer {
    STYLORA_COMPONENT(SkeletonGraphic)
};

}  // namespace stylora
