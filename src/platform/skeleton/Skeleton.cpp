/*
 * Holds the mutable pose of one skeleton: bones and slots are created in the data's order, so an
 * index means the same in both. Each slot caches the attachment its name id resolves to, which is
 * refreshed whenever the skin or the id changes through these methods. World transforms are
 * separate and stay stale until UpdateWorldTransform runs.
 */
#include "platform/skeleton/Skeleton.h"

namespace stylora {

Skeleton::Skeleton(const SkeletonData& data) : data_(&data) {
    bones_.reserve(data.bones().size());
    for (const auto& b : data.bones()) bones_.emplace_back(b);
    slots_.reserve(data.slots().size());
    for (const auto& s : data.slots()) slots_.emplace_back(s);
    SetToSetupPose();
    UpdateWorldTransform();
}

// Name ids are kept and only the cached pointers change. Call it again after editing the skin's
// entries, or slots keep the old attachments.
void Skeleton::SetSkin(const SkeletonSkin* skin) {
    skin_ = skin;
    for (size_t i = 0; i < slots_.size(); ++i)
        slots_[i].attachment = Resolve(static_cast<int>(i), slots_[i].attachmentId);
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& b : bones_) {
        b.position = b.data().position;
        b.rotation = b.data().rotation;
        b.scale = b.data().scale;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].color = slots_[i].data().color;
        slots_[i].attachmentId = slots_[i].data().attachmentId;
        slots_[i].attachment = Resolve(static_cast<int>(i), slots_[i].attachmentId);
    }
}

void Skeleton::SetAttachment(int slot, int nameId) {
    Slot& s = this->slot(slot);
    if (s.attachmentId == nameId) return;
    s.attachmentId = nameId;
    s.attachment = Resolve(slot, nameId);
}

// One forward pass is enough because a parent's index is below its child's, so its world matrix is
// already current.
void Skeleton::UpdateWorldTransform() {
    for (auto& b : bones_) {
        Affine2 local = Affine2::Trs(b.position, b.rotation, b.scale);
        int parent = b.data().parent;
        b.world = parent < 0 ? local : bones_[static_cast<size_t>(parent)].world * local;
    }
}

const Attachment* Skeleton::Resolve(int slot, int nameId) const {
    if (nameId < 0) return nullptr;
    if (skin_)
        if (const Attachment* a = skin_->Find(slot, nameId)) return a;
    if (const SkeletonSkin* fallback = data_->defaultSkin(); fallback && fallback != skin_) return fallback->Find(slot, nameId);
    return nullptr;
}

}  // namespace stylora
