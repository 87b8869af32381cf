#pragma once
#include "platform/Math.h"
#include "platform/SceneObject.h"

namespace stylora {

struct BoneData;

// One bone of a posed skeleton: its pose relative to its parent and, after
// Skeleton::UpdateWorldTransform, its transform to skeleton space.
class Bone {
public:
    explicit Bone(const BoneData& data) : data_(&data) {}
    const BoneData& data() const { return *data_; }

    Vec2 position{};
    float rotation = 0;
    Vec2 scale{1, 1};
    Affine2 world;

private:
    const BoneData* data_;
};

}  // namespace stylora
