/*
 * Checks the arithmetic that places a window on a display, with plain rectangles and no window or
 * display opened. Rectangles describe the window's content, and the frame's thickness is added
 * around them before they are compared with a display's usable area. One test covers the first
 * opening, one the reuse of a remembered place, and one the moving back of a window whose frame
 * has left the display.
 */
#include <gtest/gtest.h>

#include "platform/sdl/WindowPlace.h"

namespace {

using stylora::sdl::FirstWindowPlace;
using stylora::sdl::FitsOnADisplay;
using stylora::sdl::KeptOnDisplay;
using stylora::sdl::OpeningPlace;
using stylora::sdl::PixelRect;
using stylora::sdl::WindowFrame;

// The top is far thicker than the sides, so mixing up the edges shows in the expected positions.
constexpr WindowFrame kTitleBar{30, 1, 1, 1};

TEST(WindowPlace, TheFirstWindowIsNinetyPercentOfTheUsableHeightCentredWithItsFrameOnScreen) {
    struct Case {
        const char* what;
        PixelRect usable;
        bool heightLimited;
    } cases[] = {
        {"a 1366 x 768 laptop with a top panel", {0, 27, 1366, 741}, true},
        {"1920 x 1080 with a dock at the bottom", {0, 0, 1920, 1040}, true},
        {"a second display right of the first", {1920, 0, 1280, 1024}, true},
        {"a portrait display too narrow for 90 % of its height", {0, 0, 400, 1400}, false},
        {"a tiny virtual screen", {0, 0, 200, 120}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PixelRect r = FirstWindowPlace(c.usable, kTitleBar);
        // A least size of 1 x 1 lets the tiny screen pass, where the window is well under 240
        // tall.
        EXPECT_TRUE(FitsOnADisplay(r, kTitleBar, {c.usable}, 1, 1));
        EXPECT_NEAR(static_cast<double>(r.w) / r.h, 9.0 / 16.0, 0.01);
        // The 90 % includes the frame: for a usable height of 741 it is 666, less the title bar's
        // 30 and the bottom's 1, so at least 635.
        if (c.heightLimited)
            EXPECT_GE(r.h, c.usable.h * 9 / 10 - kTitleBar.top - 1);
        else
            EXPECT_EQ(r.w, c.usable.w - kTitleBar.left - kTitleBar.right);
        // Centred: the frame's margins differ by a pixel at most.
        const int left = r.x - kTitleBar.left - c.usable.x, right = c.usable.x + c.usable.w - (r.x + r.w + kTitleBar.right);
        const int top = r.y - kTitleBar.top - c.usable.y, bottom = c.usable.y + c.usable.h - (r.y + r.h + kTitleBar.bottom);
        EXPECT_LE(std::abs(left - right), 1);
        EXPECT_LE(std::abs(top - bottom), 1);
    }
}

TEST(WindowPlace, ARememberedPlaceIsUsedOnlyWhileItFitsOnADisplay) {
    // The displays share the edge x = 1920, so a window from 1800 to 2100 lies wholly on neither.
    const std::vector<PixelRect> twoDisplays = {{0, 0, 1920, 1080}, {1920, 0, 1366, 768}};
    const std::vector<PixelRect> laptopOnly = {{0, 0, 1366, 768}};
    struct Case {
        const char* what;
        PixelRect remembered;
        std::vector<PixelRect> displays;
        bool kept;
    } cases[] = {
        {"on the first display", {100, 60, 500, 900}, twoDisplays, true},
        {"on the second display", {2000, 40, 300, 600}, twoDisplays, true},
        {"the second display is gone", {2000, 40, 300, 600}, laptopOnly, false},
        {"too tall for the laptop now", {100, 60, 540, 960}, laptopOnly, false},
        {"the title bar above the top edge", {100, 10, 300, 600}, laptopOnly, false},
        {"smaller than the least window", {100, 60, 100, 200}, laptopOnly, false},
        {"across both displays", {1800, 40, 300, 600}, twoDisplays, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The least size is 135 x 240, which turns down the 100 x 200 window although it lies
        // inside the laptop's display.
        const PixelRect r = OpeningPlace(c.remembered, c.displays, 135, 240);
        const bool kept = r.x == c.remembered.x && r.y == c.remembered.y && r.w == c.remembered.w && r.h == c.remembered.h;
        EXPECT_EQ(kept, c.kept);
        // Whether kept or replaced, the answer must fit a present display.
        EXPECT_TRUE(FitsOnADisplay(r, stylora::sdl::kGuessedFrame, c.displays, 135, 240));
    }
}

TEST(WindowPlace, AFrameOffTheDisplayIsMovedBackTitleBarFirst) {
    const PixelRect usable{0, 27, 1366, 741};
    const PixelRect above = KeptOnDisplay({400, -69, 540, 700}, kTitleBar, usable);
    EXPECT_EQ(above.y, 27 + kTitleBar.top);
    EXPECT_EQ(above.x, 400);
    // The right edge with its frame would reach 1501, so x drops to 1366 - 1 - 300 = 1065.
    const PixelRect rightOff = KeptOnDisplay({1200, 100, 300, 600}, kTitleBar, usable);
    EXPECT_EQ(rightOff.x + rightOff.w + kTitleBar.right, 1366);
    // Taller than the display: the title bar stays on it, the bottom goes off.
    const PixelRect tall = KeptOnDisplay({100, 300, 540, 960}, kTitleBar, usable);
    EXPECT_EQ(tall.y, 27 + kTitleBar.top);
}

}  // namespace
