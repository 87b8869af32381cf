#include "platform/sdl/TurnedBlit.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace stylora::sdl {

namespace {
constexpr int kLevels = 6;  // down to a 64th of the sprite
constexpr double kKeepSeconds = 2;
constexpr size_t kBudgetBytes = size_t{6} << 20;
}  // namespace

size_t TurnedBlit::KeyHash::operator()(const Key& k) const {
    return std::hash<const void*>()(k.sprite) ^ (static_cast<size_t>(k.width) * 73856093u) ^ (static_cast<size_t>(k.height) * 19349663u);
}

const TurnedBlit::Copy& TurnedBlit::CopyOf(const Sprite& sprite, int width, int height) {
    sprite.Touch();
    Copy& copy = copies_[{&sprite, width, height}];
    copy.lastUsed = now_;
    if (copy.made && copy.revision == sprite.revision) return copy;
    if (!copy.made) bytes_ += static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    copy.made = true;
    copy.revision = sprite.revision;
    copy.width = width, copy.height = height;
    copy.pixels.assign(static_cast<size_t>(width) * height, 0);
    const std::vector<uint32_t>& pixels = sprite.Pixels();
    if (pixels.size() < static_cast<size_t>(sprite.width) * sprite.height) return copy;  // nothing to show
    std::vector<uint32_t> argb(pixels.size());
    for (size_t i = 0; i < argb.size(); ++i) argb[i] = pixels[i] >> 8 | pixels[i] << 24;
    if (width == sprite.width && height == sprite.height) {
        copy.pixels = argb;
    } else {
        SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), sprite.width, sprite.height, 32, sprite.width * 4,
                                                               SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(copy.pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
        if (from && to) SDL_SoftStretchLinear(from, nullptr, to, nullptr);
        SDL_FreeSurface(from);
        SDL_FreeSurface(to);
    }
    for (uint32_t& p : copy.pixels) {
        uint32_t a = p >> 24;
        auto pm = [a](uint32_t c) { return (c * a + 127) / 255; };
        p = a << 24 | pm(p >> 16 & 0xff) << 16 | pm(p >> 8 & 0xff) << 8 | pm(p & 0xff);
    }
    return copy;
}

void TurnedBlit::Trim(double now) {
    now_ = now;
    if (now - lastTrim_ < 1 || bytes_ <= kBudgetBytes) return;
    lastTrim_ = now;
    std::erase_if(copies_, [this](const auto& entry) {
        if (now_ - entry.second.lastUsed <= kKeepSeconds) return false;
        bytes_ -= static_cast<size_t>(entry.second.width) * static_cast<size_t>(entry.second.height) * 4;
        return true;
    });
}

void TurnedBlit::Draw(SDL_Surface* target, const Sprite& sprite, const Affine2& spriteToSurface, Color color,
                      const SDL_Rect* clip) {
    Draw(target, sprite, {0, 0, static_cast<float>(sprite.width), static_cast<float>(sprite.height)}, spriteToSurface, color, clip);
}

void TurnedBlit::Draw(SDL_Surface* target, const Sprite& sprite, Region region, const Affine2& spriteToSurface, Color color,
                      const SDL_Rect* clip) {
    if (!target || sprite.width <= 0 || sprite.height <= 0) return;
    // Sample a copy at the sprite's size halved as often as it stays at least
    // the size shown: a picture that grows and shrinks (a dance, a bounce)
    // keeps using the same few copies instead of one per size.
    const Vec2 origin = spriteToSurface.Apply({0, 0});
    const float shownW = (spriteToSurface.Apply({static_cast<float>(sprite.width), 0}) - origin).Length();
    const float shownH = (spriteToSurface.Apply({0, static_cast<float>(sprite.height)}) - origin).Length();
    int level = 0;
    while (level < kLevels && static_cast<float>(sprite.width >> (level + 1)) >= shownW &&
           static_cast<float>(sprite.height >> (level + 1)) >= shownH)
        ++level;
    const int sw = std::max(1, sprite.width >> level), sh = std::max(1, sprite.height >> level);
    const Copy& copy = CopyOf(sprite, sw, sh);
    const float kx = static_cast<float>(sw) / sprite.width, ky = static_cast<float>(sh) / sprite.height;
    const Affine2 copyToSurface = spriteToSurface * Affine2{1 / kx, 0, 0, 1 / ky, 0, 0};
    const Region inCopy{region.x0 * kx, region.y0 * ky, region.x1 * kx, region.y1 * ky};
    Paint<false>(target, copy.pixels.data(), sw, sh, sw, inCopy, copyToSurface, color, clip);
}

void TurnedBlit::Draw(SDL_Surface* target, const Pixels& source, Region region, const Affine2& sourceToSurface, Color color,
                      const SDL_Rect* clip) {
    if (!target || !source.pixels || source.width <= 0 || source.height <= 0) return;
    Paint<true>(target, source.pixels, source.width, source.height, source.pitch, region, sourceToSurface, color, clip);
}

// Bilinear samples of `src` (sw x sh, premultiplied unless kStraight) inside
// `region`, multiplied by the colour and blended over the target.
template <bool kStraight>
void TurnedBlit::Paint(SDL_Surface* target, const uint32_t* src, int sw, int sh, int pitch, Region region,
                       const Affine2& copyToSurface, Color color, const SDL_Rect* clip) {
    Affine2 back;
    if (!copyToSurface.Invert(back)) return;
    const float rx0 = std::max(0.f, std::min(region.x0, region.x1)), rx1 = std::min<float>(sw, std::max(region.x0, region.x1));
    const float ry0 = std::max(0.f, std::min(region.y0, region.y1)), ry1 = std::min<float>(sh, std::max(region.y0, region.y1));
    if (rx0 >= rx1 || ry0 >= ry1) return;
    const Vec2 corners[4] = {copyToSurface.Apply({rx0, ry0}), copyToSurface.Apply({rx1, ry0}), copyToSurface.Apply({rx1, ry1}),
                             copyToSurface.Apply({rx0, ry1})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    const int left = clip ? std::max(0, clip->x) : 0, top = clip ? std::max(0, clip->y) : 0;
    const int right = clip ? std::min(target->w, clip->x + clip->w) : target->w;
    const int bottom = clip ? std::min(target->h, clip->y + clip->h) : target->h;
    const int px0 = std::max(left, static_cast<int>(std::floor(x0))), px1 = std::min(right, static_cast<int>(std::ceil(x1)));
    const int py0 = std::max(top, static_cast<int>(std::floor(y0))), py1 = std::min(bottom, static_cast<int>(std::ceil(y1)));
    auto unit = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.f, 1.f) * 256 + 0.5f); };
    // The colour as 0..256 factors; alpha scales every channel of premultiplied pixels.
    const uint32_t ka = unit(color.a), kr = unit(color.r) * ka >> 8, kg = unit(color.g) * ka >> 8, kb = unit(color.b) * ka >> 8;
    if (ka == 0 || px0 >= px1 || py0 >= py1) return;
    const bool plain = ka == 256 && kr == 256 && kg == 256 && kb == 256;
    if (SDL_LockSurface(target) != 0) return;
    const Vec2 step{back.a, back.b};
    // Two channels at once: 0x00AA00GG and 0x00RR00BB lanes, weights in 1/256ths
    // made of 1/16th steps, so no lane overflows.
    constexpr uint32_t kLanes = 0x00ff00ff;
    auto at = [src, pitch](int x, int y) {
        const uint32_t p = src[static_cast<size_t>(y) * pitch + x];
        if constexpr (!kStraight) return p;
        const uint32_t a = p >> 24;
        return a << 24 | (((p & kLanes) * a + 0x00800080) >> 8 & kLanes) | (((p >> 8 & 0xff) * a + 0x80) >> 8) << 8;
    };
    for (int y = py0; y < py1; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + static_cast<size_t>(y) * target->pitch);
        // Walk the row in source space: each pixel across is the same step there.
        Vec2 s = back.Apply({px0 + 0.5f, y + 0.5f});
        for (int x = px0; x < px1; ++x, s += step) {
            if (s.x < rx0 || s.y < ry0 || s.x >= rx1 || s.y >= ry1) continue;
            // s is inside the source, so fx, fy >= -0.5: shifting by one floors by truncation.
            const float fx = s.x - 0.5f, fy = s.y - 0.5f;
            const int ix = static_cast<int>(fx + 1) - 1, iy = static_cast<int>(fy + 1) - 1;
            const uint32_t tx = static_cast<uint32_t>((fx - ix) * 16), ty = static_cast<uint32_t>((fy - iy) * 16);
            const int xa = std::max(ix, 0), xb = std::min(ix + 1, sw - 1), ya = std::max(iy, 0), yb = std::min(iy + 1, sh - 1);
            const uint32_t p00 = at(xa, ya), p10 = at(xb, ya), p01 = at(xa, yb), p11 = at(xb, yb);
            if ((p00 | p10 | p01 | p11) == 0) continue;  // clear around the picture
            const uint32_t w00 = (16 - tx) * (16 - ty), w10 = tx * (16 - ty), w01 = (16 - tx) * ty, w11 = tx * ty;
            const uint32_t rb = ((p00 & kLanes) * w00 + (p10 & kLanes) * w10 + (p01 & kLanes) * w01 + (p11 & kLanes) * w11) >> 8 & kLanes;
            const uint32_t ag = ((p00 >> 8 & kLanes) * w00 + (p10 >> 8 & kLanes) * w10 + (p01 >> 8 & kLanes) * w01 +
                                 (p11 >> 8 & kLanes) * w11) >> 8 & kLanes;
            uint32_t a = ag >> 16, r = rb >> 16, g = ag & 0xff, b = rb & 0xff;
            if (!plain) a = a * ka >> 8, r = r * kr >> 8, g = g * kg >> 8, b = b * kb >> 8;
            if (a == 0) continue;
            const uint32_t d = row[x], keep = 256 - a - (a >> 7);  // 256 - a * 257 / 256: nothing of d is left at a = 255
            const uint32_t drb = ((d & kLanes) * keep >> 8) & kLanes, dag = ((d >> 8 & kLanes) * keep >> 8) & kLanes;
            row[x] = (a << 24 | r << 16 | g << 8 | b) + (dag << 8 | drb);
        }
    }
    SDL_UnlockSurface(target);
}

}  // namespace stylora::sdl
