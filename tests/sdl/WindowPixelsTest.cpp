#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>
#include <optional>

#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/Harness.h"
#include "support/ScopedEnv.h"

namespace stylora {
namespace {

// A window with no display behind it: SDL still keeps its pixels, as X's shared image would be.
class WindowPixelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        videoDriver_.emplace("SDL_VIDEODRIVER", "offscreen");
        std::string why;
        window_ = sdl::SdlWindow::Open(why, sdl::PixelRect{0, 0, 540, 960});
        if (!window_) GTEST_SKIP() << why;
        sdlWindow_ = SDL_GetWindowFromID(window_->id());
        SceneObject* canvas = h.engine().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->StretchToParent();
        SceneObject* red = h.engine().CreateObject("Red", canvas);
        red->sizeDelta = {1080, 1920};
        red->AddComponent<Image>()->color = Color::Rgba(0xff0000ff);
    }
    void TearDown() override {
        if (renderer_) h.engine().SetRenderer(nullptr);
        renderer_.reset();
        window_.reset();
        videoDriver_.reset();
    }
    // What the window shows at a pixel of its own, 0xRRGGBB.
    uint32_t Shown(int x, int y) const {
        SDL_Surface* s = SDL_GetWindowSurface(sdlWindow_);
        uint8_t r = 0, g = 0, b = 0;
        const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
        SDL_GetRGB(reinterpret_cast<const uint32_t*>(row)[x], s->format, &r, &g, &b);
        return static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | b;
    }
    void DrawAndShow() {
        h.Frames(1);
        window_->Present(renderer_->surface());
    }

    test::Harness h;
    std::optional<test::ScopedEnv> videoDriver_;
    std::unique_ptr<sdl::SdlWindow> window_;
    std::unique_ptr<sdl::SdlRenderer> renderer_;
    SDL_Window* sdlWindow_ = nullptr;
};

// The frame is held once: drawn where the window keeps its pixels, with no
// renderer (and no streaming texture) of the window's own holding it again.
// After a resize to another shape it is drawn into the new pixels,
// letterboxed, and clicks map back to the canvas.
TEST_F(WindowPixelsTest, FramesAreDrawnIntoTheWindowsOwnPixelsAndLetterboxedAfterAResize) {
    const auto pixels = window_->canvasPixels();
    ASSERT_TRUE(pixels) << "the window's pixels are 32-bit RGB";
    renderer_ = std::make_unique<sdl::SdlRenderer>(*pixels);
    h.engine().SetRenderer(renderer_.get());
    EXPECT_EQ(renderer_->surface()->pixels, pixels->pixels) << "the renderer draws into the window's own pixels";
    EXPECT_EQ(SDL_GetRenderer(sdlWindow_), nullptr) << "nothing else holds the frame";
    DrawAndShow();
    EXPECT_EQ(Shown(270, 480), 0xff0000u);
    EXPECT_EQ(renderer_->PixelAt(270, 480), 0xff0000ffu) << "read back opaque, whatever the window's fourth byte holds";

    SDL_SetWindowSize(sdlWindow_, 700, 900);  // wider than 9:16: bars at the sides
    window_->UpdateViewport();
    const sdl::PixelRect view = window_->viewport();
    EXPECT_EQ(view.h, 900);
    EXPECT_EQ(view.w, 506);
    EXPECT_EQ(view.x, (700 - 506) / 2);
    renderer_->Retarget(*window_->canvasPixels());
    DrawAndShow();
    EXPECT_EQ(renderer_->width(), 506);
    EXPECT_EQ(Shown(350, 450), 0xff0000u);
    EXPECT_EQ(Shown(view.x + 2, 10), 0xff0000u) << "the picture starts where the viewport does";
    EXPECT_EQ(Shown(view.x - 2, 450), 0u) << "a black bar on the left";
    EXPECT_EQ(Shown(view.x + view.w + 2, 450), 0u) << "and on the right";
    Vec2 at;
    EXPECT_TRUE(window_->ToCanvas(350, 450, at));
    EXPECT_NEAR(at.x, 540, 3);
    EXPECT_NEAR(at.y, 960, 3);
    EXPECT_FALSE(window_->ToCanvas(view.x - 5, 450, at)) << "a click on a bar is outside the canvas";
}

}  // namespace
}  // namespace stylora
