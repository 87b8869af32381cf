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
    // A part of a picture, in pixels of its whole (origin top-left, y down).
    struct Region {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    // Pixels drawn from straight where they lie: 0xAARRGGBB rows, colour not premultiplied (a painted text).
    struct Pixels {
        const uint32_t* pixels = nullptr;
        int width = 0, height = 0, pitch = 0;  // pitch in pixels
    };

    // `spriteToSurface` maps sprite pixels (origin top-left, y down) to surface pixels;
    // only pixels inside `clip` (when given) are painted.
    void Draw(SDL_Surface* target, const Sprite& sprite, const Affine2& spriteToSurface, Color color,
              const SDL_Rect* clip = nullptr);
    // Only `region` of the sprite (a piece of a sliced panel, a filled bar's part).
    void Draw(SDL_Surface* target, const Sprite& sprite, Region region, const Affine2& spriteToSurface, Color color,
              const SDL_Rect* clip);
    // Only `region` of straight pixels: a text scaled or turned by its animation.
    void Draw(SDL_Surface* target, const Pixels& source, Region region, const Affine2& sourceToSurface, Color color,
              const SDL_Rect* clip);
    // Frees the copies not drawn for two seconds of the clock (`now`, in
    // seconds), once together they pass a budget.
    void Trim(double now);
    size_t bytes() const { return bytes_; }

private:
    // The sprite premultiplied, at about the size it is shown (so the samples
    // of a shrunk picture stay close together in memory).
    struct Copy {
        bool made = false;
        int revision = 0;  // the sprite's when it was made
        int width = 0, height = 0;
        std::vector<uint32_t> pixels;      // 0xAARRGGBB, colour premultiplied by alpha
        int left = 0, top = 0, right = 0, bottom = 0;  // the columns and rows holding anything (none: left == right)
        double lastUsed = 0;  // the clock's seconds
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
    static void FindContent(Copy& copy);
    template <bool kStraight>
    static void Paint(SDL_Surface* target, const uint32_t* src, int sw, int sh, int pitch, Region region,
                      const Affine2& sourceToSurface, Color color, const SDL_Rect* clip);
    std::unordered_map<Key, Copy, KeyHash> copies_;
    double now_ = 0, lastTrim_ = 0;
    size_t bytes_ = 0;
};

}  // namespace stylora::sdl
