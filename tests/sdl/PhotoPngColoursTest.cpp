#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/Sprite.h"
#include "platform/sdl/SdlRenderer.h"

namespace stylora {
namespace {

// A photo the player keeps has the colours that were on screen: each channel
// lands in its own place in the PNG, and transparency stays.
TEST(PhotoPngColours, EachChannelKeepsItsPlace) {
    Sprite photo;
    photo.width = 4;
    photo.height = 1;
    photo.pixels = {0xff2010ffu, 0x10ff20ffu, 0x2010ffffu, 0x80402080u};  // red, green, blue, half-clear brown
    sdl::SdlRenderer renderer(4, 4);
    const auto path = std::filesystem::temp_directory_path() / ("stylora-photo-colours-" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(renderer.WritePng(photo, path.string(), error)) << error;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    std::filesystem::remove(path);
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    ASSERT_EQ(rgba->w, 4);
    const auto* p = static_cast<const uint8_t*>(rgba->pixels);
    for (int x = 0; x < 4; ++x) {
        const uint32_t want = photo.pixels[static_cast<size_t>(x)];
        const uint8_t* got = p + x * 4;
        SCOPED_TRACE(x);
        EXPECT_EQ(got[0], want >> 24);
        EXPECT_EQ(got[1], want >> 16 & 0xff);
        EXPECT_EQ(got[2], want >> 8 & 0xff);
        EXPECT_EQ(got[3], want & 0xff);
    }
    SDL_FreeSurface(rgba);
}

}  // namespace
}  // namespace stylora
