/*
 * Stores skin entries in a plain list searched from the front. Set overwrites a matching key in
 * place, so keys stay unique and merging skins in order lets the last one win.
 */
#include "platform/skeleton/SkeletonSkin.h"

namespace stylora {

void SkeletonSkin::Set(int slot, int nameId, const Attachment* attachment) {
    // A null attachment is stored like another, and Find then returns null as for an absent key.
    for (auto& e : entries_)
        if (e.slot == slot && e.nameId == nameId) {
            e.attachment = attachment;
            return;
        }
    entries_.push_back({slot, nameId, attachment});
}

const Attachment* SkeletonSkin::Find(int slot, int nameId) const {
    for (const auto& e : entries_)
        if (e.slot == slot && e.nameId == nameId) return e.attachment;
    return nullptr;
}

void SkeletonSkin::AddSkin(const SkeletonSkin& other) {
    for (const auto& e : other.entries_) Set(e.slot, e.nameId, e.attachment);
}

}  // namespace stylora
