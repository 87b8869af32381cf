#include "platform/sdl/TurnedBlit.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/KeepTimes.h"

namespace stylora::sdl {

namespace {
constexpr int kLevels = 6;  // down to a 64th of the sprite
constexpr size_t kBudgetBytes = size_t{6} << 20;
}  // namespace

// Parts of a skeleton are cut out with wide clear margins (a hat that is not
// worn is clear all over): only the rectangle that holds anything is sampled.
void TurnedBlit::FindContent(Copy& copy) {
    int left = copy.width, right = 0, top = copy.height, bottom = 0;
    for (int y = 0; y < copy.height; ++y) {
        const uint32_t* row = copy.pixels.data() + static_cast<size_t>(y) * copy.width;
        int first = 0;
        while (first < copy.width && row[first] == 0) ++first;
        if (first == copy.width) continue;
        int end = copy.width;
        while (row[end - 1] == 0) --end;
        left = std::min(left, first), right = std::max(right, end);
        top = std::min(top, y), bottom = y + 1;
    }
    if (left >= right) left = right = top = bottom = 0;
    copy.left = left, copy.right = right, copy.top = top, copy.bottom = bottom;
}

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
    copy.left = copy.top = copy.right = copy.bottom = 0;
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
    FindContent(copy);
    return copy;
}

void TurnedBlit::Trim(double now) {
    now_ = now;
    if (now - lastTrim_ < 1 || bytes_ <= kBudgetBytes) return;
    lastTrim_ = now;
    std::erase_if(copies_, [this](const auto& entry) {
        if (now_ - entry.second.lastUsed <= kCopyKeepSeconds) return false;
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
    if (copy.left == copy.right) return;  // clear all over
    // A sample half a pixel or more beyond what the copy holds reads only clear pixels.
    const Region inCopy{std::max(std::min(region.x0, region.x1) * kx, copy.left - 0.5f),
                        std::max(std::min(region.y0, region.y1) * ky, copy.top - 0.5f),
                        std::min(std::max(region.x0, region.x1) * kx, copy.right + 0.5f),
                        std::min(std::max(region.y0, region.y1) * ky, copy.bottom + 0.5f)};
    Paint<false>(target, copy.pixels.data(), sw, sh, sw, inCopy, copyToSurface, color, clip);
}

void TurnedBlit::Draw(SDL_Surface* target, const Pixels& source, Region region, const Affine2& sourceToSurface, Color color,
                      const SDL_Rect* clip) {
    if (!target || !source.pixels || source.width <= 0 || source.height <= 0) return;
    Paint<true>(target, source.pixels, source.width, source.height, source.pitch, region, sourceToSurface, color, clip);
}

namespace {

// Source positions in 16.16 fixed point: a row's samples are then exact
// integer steps, so where it enters and leaves the region is worked out once
// per row instead of tested at every pixel.
constexpr int kShift = 16;
constexpr int32_t kHalf = 1 << (kShift - 1);

int64_t Fixed(double v) { return std::llround(v * (1 << kShift)); }
int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }  // b > 0

// The steps k in [first, last) of a row, within [0, n), at which start + k * step lies in [low, high).
void Span(int64_t start, int64_t step, int64_t low, int64_t high, int n, int& first, int& last) {
    int64_t f = 0, l = n;
    if (step == 0) {
        if (start < low || start >= high) l = 0;
    } else if (step > 0) {
        f = -FloorDiv(start - low, step);  // ceil((low - start) / step)
        l = -FloorDiv(start - high, step);
    } else {
        f = FloorDiv(start - high, -step) + 1;
        l = FloorDiv(start - low, -step) + 1;
    }
    first = std::max(first, static_cast<int>(std::clamp<int64_t>(f, 0, n)));
    last = std::min(last, static_cast<int>(std::clamp<int64_t>(l, 0, n)));
}

}  // namespace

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
    const int64_t lowX = Fixed(rx0), highX = Fixed(rx1), lowY = Fixed(ry0), highY = Fixed(ry1);
    const int64_t stepX = Fixed(back.a), stepY = Fixed(back.b);
    // Two channels at once: 0x00AA00GG and 0x00RR00BB lanes, weights in 1/256ths
    // made of 1/16th steps, so no lane overflows.
    constexpr uint32_t kLanes = 0x00ff00ff;
    auto at = [](const uint32_t* line, int x) {
        const uint32_t p = line[x];
        if constexpr (!kStraight) return p;
        const uint32_t a = p >> 24;
        return a << 24 | (((p & kLanes) * a + 0x00800080) >> 8 & kLanes) | (((p >> 8 & 0xff) * a + 0x80) >> 8) << 8;
    };
    for (int y = py0; y < py1; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + static_cast<size_t>(y) * target->pitch);
        // Where the row's first pixel centre falls in the source; each pixel across is the same step there.
        const double cx = px0 + 0.5, cy = y + 0.5;
        const int64_t startX = Fixed(double(back.a) * cx + double(back.c) * cy + back.tx);
        const int64_t startY = Fixed(double(back.b) * cx + double(back.d) * cy + back.ty);
        int first = 0, last = px1 - px0;
        Span(startX, stepX, lowX, highX, px1 - px0, first, last);
        Span(startY, stepY, lowY, highY, px1 - px0, first, last);
        // Inside the region the position is at least 0, so less half a pixel it is above -1.
        int32_t sx = static_cast<int32_t>(startX + first * stepX) - kHalf, sy = static_cast<int32_t>(startY + first * stepY) - kHalf;
        const int32_t dx = static_cast<int32_t>(stepX), dy = static_cast<int32_t>(stepY);
        for (int x = px0 + first; x < px0 + last; ++x, sx += dx, sy += dy) {
            const int ix = sx >> kShift, iy = sy >> kShift;  // floor
            const uint32_t tx = static_cast<uint32_t>(sx >> (kShift - 4)) & 15, ty = static_cast<uint32_t>(sy >> (kShift - 4)) & 15;
            const int xa = std::max(ix, 0), xb = std::min(ix + 1, sw - 1);
            const uint32_t* lineA = src + static_cast<size_t>(std::max(iy, 0)) * pitch;
            const uint32_t* lineB = src + static_cast<size_t>(std::min(iy + 1, sh - 1)) * pitch;
            const uint32_t p00 = at(lineA, xa), p10 = at(lineA, xb), p01 = at(lineB, xa), p11 = at(lineB, xb);
            if ((p00 | p10 | p01 | p11) == 0) continue;  // clear around the picture
            const uint32_t w00 = (16 - tx) * (16 - ty), w10 = tx * (16 - ty), w01 = (16 - tx) * ty, w11 = tx * ty;
            const uint32_t rb = ((p00 & kLanes) * w00 + (p10 & kLanes) * w10 + (p01 & kLanes) * w01 + (p11 & kLanes) * w11) >> 8 & kLanes;
            const uint32_t ag = ((p00 >> 8 & kLanes) * w00 + (p10 >> 8 & kLanes) * w10 + (p01 >> 8 & kLanes) * w01 +
                                 (p11 >> 8 & kLanes) * w11) >> 8 & kLanes;
            // Four opaque samples (the weights make 256) cover what is there whole.
            if (plain && (p00 & p10 & p01 & p11) >= 0xff000000) {
                row[x] = ag << 8 | rb;
                continue;
            }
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
