#pragma once
#include "platform/skeleton/SkeletonRenderer.h"

namespace stylora {

// A skeleton in the world, drawn through the camera, ordered by sortingOrder.
class SkeletonAnimation : public SkeletonRenderer {
    STYLORA_COMPONENT(SkeletonAnimation)
public:
    int sortingOrder = 0;
};

}  // namespace stylora
