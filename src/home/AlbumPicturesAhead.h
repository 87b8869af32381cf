#pragma once
#include <string>
#include <vector>

#include "core/PlayerRecords.h"
#include "platform/Component.h"
#include "platform/Sprite.h"

namespace stylora {

class SkeletonData;

// Paints the pictures of the album's first cards on the sprite library's
// worker a moment after home is shown, and keeps them until home is left (a
// game does not carry them), so the album's first opening only builds its
// cards. Nothing runs in a frame once they are handed over.
class AlbumPicturesAhead : public Component {
    STYLORA_COMPONENT(AlbumPicturesAhead)
public:
    static constexpr float kDelaySeconds = 1.5f;  // after home shows: its own start comes first
    static constexpr int kLooks = 15;            // the first screenful of the album: five rows of three

    // The sprites the first `looks` entries of the album dress the girl in.
    static std::vector<std::string> PictureNames(const SkeletonData& girl, const std::vector<PlayerSkins>& album, int looks);
    // The pictures held now.
    const SpriteHold& held() const { return hold_; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Prepare();

    SpriteHold hold_;
};

}  // namespace stylora
