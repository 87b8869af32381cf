#pragma once
#include <vector>

#include "platform/skeleton/Bone.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/Slot.h"

namespace stylora {

// A posed instance of skeleton data, one per character. Its storage is made
// once; posing, skin changes and world updates do not allocate.
class Skeleton {
public:
    explicit Skeleton(const SkeletonData& data);
    const SkeletonData& data() const { return *data_; }

    Bone& bone(int index) { return bones_.at(static_cast<size_t>(index)); }
    const Bone& bone(int index) const { return bones_.at(static_cast<size_t>(index)); }
    Slot& slot(int index) { return slots_.at(static_cast<size_t>(index)); }
    const std::vector<Bone>& bones() const { return bones_; }
    const std::vector<Slot>& slots() const { return slots_; }  // draw order

    // The skin attachments are looked up in (then the data's default skin).
    // The skin is not copied: it must outlive its use here. Null shows only the default skin.
    void SetSkin(const SkeletonSkin* skin);
    const SkeletonSkin* skin() const { return skin_; }

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    // Shows attachment name nameId (-1: nothing) in the slot.
    void SetAttachment(int slot, int nameId);
    void UpdateWorldTransform();

    Color color = Color::White();

private:
    const Attachment* Resolve(int slot, int nameId) const;
    const SkeletonData* data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    const SkeletonSkin* skin_ = nullptr;
};

}  // namespace stylora
