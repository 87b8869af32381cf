#include "platform/sdl/FillBlend.h"

#include <SDL2/SDL_surface.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdint>

namespace stylora::sdl {

void FillBlend(SDL_Surface* target, const SDL_FRect& rect, SDL_Color color, const SDL_Rect* clip) {
    if (!target || color.a == 0) return;
    // Whole pixels as SDL cuts them: the corner truncated, at least one pixel each way.
    const SDL_Rect covered{static_cast<int>(rect.x), static_cast<int>(rect.y), std::max(static_cast<int>(rect.w), 1),
                           std::max(static_cast<int>(rect.h), 1)};
    SDL_Rect area{0, 0, target->w, target->h}, shown;
    if (clip && !SDL_IntersectRect(&area, clip, &area)) return;
    if (!SDL_IntersectRect(&covered, &area, &shown)) return;
    if (SDL_LockSurface(target) != 0) return;
    const auto mul = [](uint32_t a, uint32_t b) { return a * b / 255; };
    const uint32_t a = color.a, keep = 255 - a;
    const uint32_t r = mul(color.r, a), g = mul(color.g, a), b = mul(color.b, a);
    const uint32_t fill = a << 24 | r << 16 | g << 8 | b;
    // Two channels a lane (0x00AA00GG, 0x00RR00BB); x / 255 is (x + 1 + (x >> 8)) >> 8
    // for every x up to 255 * 255, so each lane stays exact and within its 16 bits.
    constexpr uint32_t kLanes = 0x00ff00ff;
    const auto divided = [](uint32_t x) { return (x + 0x00010001 + (x >> 8 & kLanes)) >> 8 & kLanes; };
    for (int y = shown.y; y < shown.y + shown.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + static_cast<size_t>(y) * target->pitch) + shown.x;
        if (a == 255) {
            std::fill_n(row, shown.w, fill);
            continue;
        }
        int x = 0;
#ifdef __SSE2__
        // Four pixels at once, a channel a 16-bit lane, the same sums.
        const __m128i zero = _mm_setzero_si128(), keeps = _mm_set1_epi16(static_cast<short>(keep)), one = _mm_set1_epi16(1);
        const __m128i fills = _mm_set1_epi32(static_cast<int>(fill));
        for (; x + 4 <= shown.w; x += 4) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            auto scaled = [&](__m128i half) {
                const __m128i v = _mm_mullo_epi16(half, keeps);
                return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
            };
            const __m128i low = scaled(_mm_unpacklo_epi8(d, zero)), high = scaled(_mm_unpackhi_epi8(d, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_add_epi32(_mm_packus_epi16(low, high), fills));
        }
#endif
        for (; x < shown.w; ++x) {
            const uint32_t d = row[x];
            row[x] = (divided((d >> 8 & kLanes) * keep) << 8 | divided((d & kLanes) * keep)) + fill;
        }
    }
    SDL_UnlockSurface(target);
}

}  // namespace stylora::sdl
