#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/PngFile.h"
#include "platform/Sprite.h"
#include "support/PngRead.h"

namespace stylora {
namespace {

// A photo the player keeps has the colours that were on screen: each channel
// lands in its own place in the PNG, and transparency stays.
TEST(PhotoPngColours, EachChannelKeepsItsPlace) {
    Sprite photo;
    photo.width = 4;
    photo.height = 1;
    photo.pixels = {0xff2010ffu, 0x10ff20ffu, 0x2010ffffu, 0x80402080u};  // red, green, blue, half-clear brown
    const auto path = std::filesystem::temp_directory_path() / ("stylora-photo-colours-" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_FALSE(WritePngFile(photo, path, {}, error).empty()) << error;
    const auto loaded = test::ReadPng(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->width, 4);
    for (int x = 0; x < 4; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(loaded->pixels[static_cast<size_t>(x)], photo.pixels[static_cast<size_t>(x)]);
    }
}

}  // namespace
}  // namespace stylora
