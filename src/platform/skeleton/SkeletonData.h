#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/skeleton/Animation.h"
#include "platform/skeleton/Attachment.h"
#include "platform/skeleton/SkeletonSkin.h"

namespace stylora {

class SpriteLibrary;

struct BoneData {
    std::string name;
    int parent = -1;  // parents come before their children
    Vec2 position{};
    float rotation = 0;  // degrees, counter-clockwise
    Vec2 scale{1, 1};
};

struct SlotData {
    std::string name;
    int bone = 0;
    int attachmentId = -1;  // the attachment name shown in the setup pose, -1 for none
    Color color = Color::White();
};

// A loaded skeleton: bones with their setup pose, slots in draw order, named
// skins and named animations. Shared by every character built from it; not
// changed once loaded, except for binding sprites.
class SkeletonData {
public:
    explicit SkeletonData(std::string name) : name_(std::move(name)) {}
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;
    const std::string& name() const { return name_; }

    // Building (loaders). Names must be unique; a duplicate throws std::invalid_argument.
    int AddBone(BoneData bone);
    int AddSlot(SlotData slot);
    SkeletonSkin& AddSkin(std::string name);
    Animation& AddAnimation(std::string name, float duration);
    Attachment* NewAttachment(Attachment attachment);
    // The id of an attachment name, added when new.
    int AttachmentId(std::string_view name);

    // Lookups: -1 or null when missing.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    int FindAttachmentId(std::string_view name) const;
    const SkeletonSkin* FindSkin(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;
    // Throws LookupError when missing.
    const Animation& GetAnimation(std::string_view name) const;

    const std::vector<BoneData>& bones() const { return bones_; }
    const std::vector<SlotData>& slots() const { return slots_; }
    const std::vector<std::unique_ptr<SkeletonSkin>>& skins() const { return skins_; }
    const std::vector<std::unique_ptr<Animation>>& animations() const { return animations_; }
    const std::string& attachmentName(int id) const { return attachmentNames_.at(static_cast<size_t>(id)); }
    // The skin every character falls back on for what its own skin lacks; may be null.
    const SkeletonSkin* defaultSkin() const { return FindSkin("default"); }
    // How many (slot, attachment name) pairs exist over all skins: enough room
    // for any merge, so a merged skin reserved with it never grows.
    size_t distinctAttachmentKeys() const;

    // Points every attachment at its sprite (cutting out and adding the regions
    // of cropped ones); attachments whose sprite is missing keep trying on the
    // next call. Returns how many are still missing.
    int BindSprites(SpriteLibrary& sprites);

private:
    std::string name_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<std::unique_ptr<SkeletonSkin>> skins_;
    std::map<std::string, const SkeletonSkin*, std::less<>> skinsByName_;
    std::vector<std::unique_ptr<Animation>> animations_;
    std::map<std::string, const Animation*, std::less<>> animationsByName_;
    std::deque<Attachment> attachments_;  // stable addresses for the skins' pointers
    std::vector<std::string> attachmentNames_;
};

}  // namespace stylora
