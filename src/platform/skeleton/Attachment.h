#pragma once
#include <array>
#include <string>

#include "platform/Math.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"

namespace stylora {

// A picture fixed to a bone: where it sits on the bone and how large it is in
// skeleton units, whatever the pixel size of the sprite drawn for it.
struct Attachment {
    std::string spriteName;          // "att/Party6/Hair", "att/body/head"
    const Sprite* sprite = nullptr;  // bound from the sprite library; null is not drawn
    Vec2 position{};                 // on the bone, skeleton units
    float rotation = 0;              // degrees, counter-clockwise
    Vec2 size{1, 1};                 // skeleton units
    bool flipX = false;              // mirrored, e.g. the second shoe
    Color color = Color::White();
    // The part of the named sprite shown (left, top, right, bottom, as fractions):
    // one shoe of a pair picture. The bound sprite is then a cut-out of it.
    std::array<float, 4> region{0, 0, 1, 1};
    bool Cropped() const { return region != std::array<float, 4>{0, 0, 1, 1}; }

    // Sprite pixels (centre origin, y up) to the bone's space; needs a sprite.
    Affine2 LocalMatrix() const {
        Vec2 scale{size.x / static_cast<float>(sprite->width), size.y / static_cast<float>(sprite->height)};
        if (flipX) scale.x = -scale.x;
        return Affine2::Trs(position, rotation, scale);
    }
};

}  // namespace stylora
