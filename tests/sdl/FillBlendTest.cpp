#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <cstring>

#include "platform/sdl/FillBlend.h"

namespace stylora::sdl {
namespace {

// Every channel of every pixel differs, so a wrong lane or rounding shows.
void Pattern(SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] =
                static_cast<uint32_t>((x * 37 + y * 11) & 0xff) << 24 | static_cast<uint32_t>(x * 13 & 0xff) << 16 |
                static_cast<uint32_t>(y * 29 & 0xff) << 8 | static_cast<uint32_t>((x + y) * 7 & 0xff);
}

// Our fill covers the same pixels with the same colours as the software
// renderer's own blended fill rectangle, which it replaces.
TEST(FillBlend, MatchesTheSoftwareRenderersBlendedFill) {
    struct Case {
        SDL_FRect rect;
        SDL_Color color;
        bool clipped;
    };
    const Case cases[] = {
        {{3.7f, 2.2f, 20.6f, 9.9f}, {200, 40, 90, 128}, false},   // fractional edges, half see-through
        {{-5, -3, 30, 12}, {255, 255, 255, 1}, false},            // off the top-left corner, nearly clear
        {{10, 10, 0.4f, 0.3f}, {10, 220, 30, 77}, false},         // smaller than a pixel: still one
        {{0, 0, 64, 48}, {90, 60, 250, 255}, false},              // opaque over everything
        {{1.5f, 1.5f, 60, 40}, {250, 180, 20, 200}, true},        // limited to the clip
        {{50, 40, 30, 30}, {0, 0, 0, 255}, false},                // past the bottom-right corner
    };
    const SDL_Rect clip{7, 5, 21, 13};
    for (const Case& c : cases) {
        SDL_Surface* theirs = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(theirs && ours);
        Pattern(theirs);
        Pattern(ours);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(theirs);
        ASSERT_TRUE(renderer);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        if (c.clipped) SDL_RenderSetClipRect(renderer, &clip);
        SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderFillRectF(renderer, &c.rect);
        SDL_RenderFlush(renderer);
        FillBlend(ours, c.rect, c.color, c.clipped ? &clip : nullptr);
        int differing = 0;
        for (int y = 0; y < 48; ++y)
            differing += std::memcmp(static_cast<uint8_t*>(theirs->pixels) + y * theirs->pitch,
                                     static_cast<uint8_t*>(ours->pixels) + y * ours->pitch, 64 * 4) != 0;
        EXPECT_EQ(differing, 0) << "rows differ for the fill at " << c.rect.x << "," << c.rect.y << " alpha " << int(c.color.a);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(theirs);
        SDL_FreeSurface(ours);
    }
}

}  // namespace
}  // namespace stylora::sdl
