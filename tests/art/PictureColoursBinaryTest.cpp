#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "support/BinaryFixture.h"
#include "support/PngRead.h"

namespace {

// The real binary's picture of the first duel's stage once its first turn is
// up, read back from the PNG a player would keep: the skin, the pink item
// buttons and the blue skirt come out in their own colour families.
// Each check looks at a patch around a point and lets a third of it be
// anything, so small layout moves and filters do not matter; a swapped or
// dropped colour channel does.
class PictureColours : public stylora::test::BinaryFixture {
protected:
    struct Hsv {
        float h, s, v;  // degrees, 0..1, 0..1
    };
    static Hsv ToHsv(int r, int g, int b) {
        const float R = r / 255.f, G = g / 255.f, B = b / 255.f;
        const float hi = std::max({R, G, B}), lo = std::min({R, G, B}), d = hi - lo;
        float h = 0;
        if (d > 0) {
            if (hi == R) h = 60 * std::fmod((G - B) / d + 6, 6.f);
            else if (hi == G) h = 60 * ((B - R) / d + 2);
            else h = 60 * ((R - G) / d + 4);
        }
        return {h, hi > 0 ? d / hi : 0, hi};
    }
    struct Family {
        const char* name;
        float hueFrom, hueTo;  // degrees; hueFrom > hueTo wraps through 0
        float minS, maxS, minV;
        bool Holds(const Hsv& c) const {
            const bool hue = hueFrom <= hueTo ? c.h >= hueFrom && c.h <= hueTo : c.h >= hueFrom || c.h <= hueTo;
            return hue && c.s >= minS && c.s <= maxS && c.v >= minV;
        }
    };
    // The patch's mean colour, for the failure message.
    using Picture = stylora::test::PngPicture;
    // Red, green and blue of a pixel, clamped to the picture.
    static std::array<int, 3> Rgb(const Picture& s, int x, int y) {
        const uint32_t p = s.pixels[static_cast<size_t>(std::clamp(y, 0, s.height - 1)) * s.width + std::clamp(x, 0, s.width - 1)];
        return {static_cast<int>(p >> 24), static_cast<int>(p >> 16 & 0xff), static_cast<int>(p >> 8 & 0xff)};
    }
    static std::string Mean(const Picture& s, int x, int y) {
        long sum[3] = {0, 0, 0};
        for (int dy = -12; dy <= 12; ++dy)
            for (int dx = -12; dx <= 12; ++dx) {
                const auto p = Rgb(s, x + dx, y + dy);
                for (int c = 0; c < 3; ++c) sum[c] += p[c];
            }
        return "rgb(" + std::to_string(sum[0] / 625) + ", " + std::to_string(sum[1] / 625) + ", " + std::to_string(sum[2] / 625) + ")";
    }
    // The share of the 25 x 25 patch around canvas point (x, y) (y down) in the family.
    static float Share(const Picture& s, int x, int y, const Family& f) {
        int in = 0, all = 0;
        for (int dy = -12; dy <= 12; ++dy)
            for (int dx = -12; dx <= 12; ++dx) {
                const auto p = Rgb(s, x + dx, y + dy);
                in += f.Holds(ToHsv(p[0], p[1], p[2]));
                ++all;
            }
        return static_cast<float>(in) / static_cast<float>(all);
    }
};

TEST_F(PictureColours, SkinPinkButtonsAndTheBlueSkirtKeepTheirHues) {
    const auto shot = dir_ / "stage.png";
    ASSERT_EQ(Run("--headless " + DataDir() + " --set-int ShowInterOpen=1000 --screenshot " + shot.string() + " --at 8"), 0)
        << Read("err.txt");
    const auto read = stylora::test::ReadPng(shot);
    ASSERT_TRUE(read);
    const Picture& rgba = *read;
    ASSERT_EQ(rgba.width, 1080);
    ASSERT_EQ(rgba.height, 1920);

    const Family skin{"skin", 5, 45, 0.08f, 0.6f, 0.7f};     // warm peach, light
    const Family pink{"pink", 310, 355, 0.3f, 1, 0.7f};      // the buttons' pink, short of red
    const Family blue{"blue", 200, 250, 0.3f, 1, 0.5f};      // the skirt the first game starts in
    const struct {
        const char* where;
        int x, y;
        const Family& family;
    } samples[] = {
        {"the player's thigh", 277, 949, skin},
        {"the player's face", 300, 560, skin},
        {"the left item button's rim, above its pale plate", 290, 1362, pink},
        {"the left item button's rim, at its left", 120, 1530, pink},
        {"the right item button's rim, at its right", 960, 1530, pink},
        {"the exit button's rim", 92, 160, pink},
        {"the player's skirt", 310, 818, blue},
    };
    for (const auto& s : samples) {
        SCOPED_TRACE(s.where);
        EXPECT_GE(Share(rgba, s.x, s.y, s.family), 0.66f) << "not " << s.family.name << ": " << Mean(rgba, s.x, s.y);
    }
}

}  // namespace
