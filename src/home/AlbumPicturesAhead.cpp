/*
 * Collects the sprite names of the first album looks and holds those sprites while the component
 * is enabled. OnEnable schedules Prepare by the name that OnCreate registered. OnDisable cancels a
 * pending call and drops the hold.
 */
#include "home/AlbumPicturesAhead.h"

#include <algorithm>
#include <set>

#include "content/SkeletonLibrary.h"
#include "core/DataManager.h"
#include "core/Managers.h"
#include "platform/Engine.h"
#include "platform/skeleton/Attachment.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonSkin.h"

namespace stylora {

std::vector<std::string> AlbumPicturesAhead::PictureNames(const SkeletonData& girl, const std::vector<PlayerSkins>& album,
                                                          int looks) {
    // The set removes names shared by several looks.
    std::set<std::string> names;
    // A negative count becomes 0 before the unsigned cast, which would otherwise make it huge.
    // With 4 saved looks and 15 asked for, 4 are read.
    const size_t entries = std::min(album.size(), static_cast<size_t>(std::max(0, looks)));
    for (size_t i = 0; i < entries; ++i)
        for (const std::string& skinName : album[i].skins)
            if (const SkeletonSkin* skin = girl.FindSkin(skinName))
                for (const SkeletonSkin::Entry& entry : skin->entries())
                    if (entry.attachment && entry.attachment->sprite) names.insert(entry.attachment->sprite->name);
    return {names.begin(), names.end()};
}

void AlbumPicturesAhead::OnCreate() { RegisterMethod("Prepare", [this] { Prepare(); }); }

void AlbumPicturesAhead::OnEnable() { Invoke("Prepare", kDelaySeconds); }

void AlbumPicturesAhead::OnDisable() {
    CancelInvoke("Prepare");
    hold_ = SpriteHold();
}

void AlbumPicturesAhead::Prepare() {
    const auto& album = RequireData().playerData.ListPlayerSkins;
    if (album.empty()) return;
    hold_ = engine().sprites().PrepareHeld(PictureNames(SkeletonLibrary::Get(engine()).girl(), album, kLooks));
}

}  // namespace stylora
