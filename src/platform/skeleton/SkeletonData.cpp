/*
 * Builds the tables of a skeleton, finds entries by name and connects attachments to their
 * sprites. Bones, slots and attachment names are identified by their position in append-only
 * lists, so an index stays valid once handed out. Bones have to be added before the slots and
 * child bones that refer to them. Sprite binding works on the attachments created so far and can
 * be repeated.
 */
#include "platform/skeleton/SkeletonData.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "platform/Errors.h"
#include "platform/Sprite.h"

namespace stylora {

int SkeletonData::AddBone(BoneData bone) {
    if (FindBone(bone.name) >= 0) throw std::invalid_argument("duplicate bone " + bone.name);
    // The new bone would get index size(), so a parent must be lower. With three bones present,
    // parents 0 to 2 pass and 3 would be the bone itself; a negative parent makes a root.
    if (bone.parent >= static_cast<int>(bones_.size())) throw std::invalid_argument("bone before its parent: " + bone.name);
    bones_.push_back(std::move(bone));
    return static_cast<int>(bones_.size()) - 1;
}

int SkeletonData::AddSlot(SlotData slot) {
    if (FindSlot(slot.name) >= 0) throw std::invalid_argument("duplicate slot " + slot.name);
    if (slot.bone < 0 || slot.bone >= static_cast<int>(bones_.size()))
        throw std::invalid_argument("slot on no bone: " + slot.name);
    slots_.push_back(std::move(slot));
    return static_cast<int>(slots_.size()) - 1;
}

SkeletonSkin& SkeletonData::AddSkin(std::string name) {
    if (FindSkin(name)) throw std::invalid_argument("duplicate skin " + name);
    // Each skin is a separate heap object, so the returned reference and the pointer in the map
    // survive growth of the list.
    skins_.push_back(std::make_unique<SkeletonSkin>(name));
    skinsByName_.emplace(std::move(name), skins_.back().get());
    return *skins_.back();
}

Animation& SkeletonData::AddAnimation(std::string name, float duration) {
    if (FindAnimation(name)) throw std::invalid_argument("duplicate animation " + name);
    // The name is copied here because the map entry below takes the original by move.
    animations_.push_back(std::make_unique<Animation>(name, duration));
    animationsByName_.emplace(std::move(name), animations_.back().get());
    return *animations_.back();
}

Attachment* SkeletonData::NewAttachment(Attachment attachment) {
    attachments_.push_back(std::move(attachment));
    return &attachments_.back();
}

int SkeletonData::AttachmentId(std::string_view name) {
    // Reusing the id of a known name lets different skins supply their own attachment for the same
    // (slot, id) key.
    int id = FindAttachmentId(name);
    if (id >= 0) return id;
    attachmentNames_.emplace_back(name);
    return static_cast<int>(attachmentNames_.size()) - 1;
}

int SkeletonData::FindBone(std::string_view name) const {
    for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindAttachmentId(std::string_view name) const {
    for (size_t i = 0; i < attachmentNames_.size(); ++i)
        if (attachmentNames_[i] == name) return static_cast<int>(i);
    return -1;
}

const SkeletonSkin* SkeletonData::FindSkin(std::string_view name) const {
    auto it = skinsByName_.find(name);
    return it == skinsByName_.end() ? nullptr : it->second;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    auto it = animationsByName_.find(name);
    return it == animationsByName_.end() ? nullptr : it->second;
}

const Animation& SkeletonData::GetAnimation(std::string_view name) const {
    if (const Animation* a = FindAnimation(name)) return *a;
    throw LookupError("skeleton " + name_ + " has no animation " + std::string(name));
}

size_t SkeletonData::distinctAttachmentKeys() const {
    // The set counts a key shared by several skins once: two skins that both fill (3, 7) add one.
    std::set<std::pair<int, int>> keys;
    for (const auto& skin : skins_)
        for (const auto& e : skin->entries()) keys.emplace(e.slot, e.nameId);
    return keys.size();
}

namespace {

// The region of a sprite as a sprite of its own, added to the library once.
const Sprite* CutOut(SpriteLibrary& sprites, const Attachment& a) {
    const Sprite* whole = sprites.Find(a.spriteName);
    if (!whole || whole->width <= 0 || whole->height <= 0) return nullptr;
    const auto& r = a.region;
    // The name includes the region, so different crops of one picture, such as the left and right
    // halves, get separate library entries.
    std::string name = a.spriteName + "#" + std::to_string(r[0]) + "," + std::to_string(r[1]) + "," +
                       std::to_string(r[2]) + "," + std::to_string(r[3]);
    // Adding 0.5 before truncation rounds to the nearest pixel: 0.5 of a width of 101 gives 51.
    // Neighbouring regions that share an edge fraction therefore meet at the same pixel, and the
    // clamp keeps edges inside the picture.
    auto px = [](float f, int size) { return std::clamp(static_cast<int>(f * static_cast<float>(size) + 0.5f), 0, size); };
    const int x0 = px(r[0], whole->width), x1 = px(r[2], whole->width);
    const int y0 = px(r[1], whole->height), y1 = px(r[3], whole->height);
    if (x1 <= x0 || y1 <= y0) return nullptr;
    return sprites.CutOut(*whole, std::move(name), x0, y0, x1, y1);
}

}  // namespace

int SkeletonData::BindSprites(SpriteLibrary& sprites) {
    int missing = 0;
    for (auto& a : attachments_) {
        // Sprites already bound are skipped, so a repeated call retries just the missing ones.
        if (!a.sprite) a.sprite = a.Cropped() ? CutOut(sprites, a) : sprites.Find(a.spriteName);
        if (!a.sprite) ++missing;
    }
    return missing;
}

}  // namespace stylora
