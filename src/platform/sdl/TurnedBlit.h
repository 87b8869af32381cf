#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"

struct SDL_Rect;
struct SDL_Surface;

namespace stylora::sdl {

// Paints sprites through any affine transform (turned, skewed, mirrored)
// straight into an ARGB surface: bilinear sampling, multiplied by a colour,
// blended over what is there. SDL's own textured triangles are far slower in
// software for the pictures the game turns (skeleton parts, wobbles).
class TurnedBlit {
public:
    // `spriteToSurface` maps sprite pixels (origin top-left, y down) to surface pixels;
    // only pixels inside `clip` (when given) are painted.
    void Draw(SDL_Surface* target, const Sprite& sprite, const Affine2& spriteToSurface, Color color,
              const SDL_Rect* clip = nullptr);
    // Frees the copies that were not drawn for a while, once together they pass a budget.
    void EndFrame();
    size_t bytes() const { return bytes_; }

private:
    // The sprite premultiplied, at about the size it is shown (so the samples
    // of a shrunk picture stay close together in memory).
    struct Copy {
        bool made = false;
        int revision = 0;  // the sprite's when it was made
        int width = 0, height = 0;
        std::vector<uint32_t> pixels;      // 0xAARRGGBB, colour premultiplied by alpha
        long long lastUsed = 0;
    };
    struct Key {
        const Sprite* sprite;
        int width, height;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    const Copy& CopyOf(const Sprite& sprite, int width, int height);
    std::unordered_map<Key, Copy, KeyHash> copies_;
    long long frame_ = 0;
    size_t bytes_ = 0;
};

}  // namespace stylora::sdl
