/*
 * Fills SDL's event queue with clicks and checks how much of it one Poll takes. SetUp opens an
 * offscreen window and a button as large as the canvas, so a pumped click reaches the listener and
 * raises the count. The test then alternates frames and polls until every click has arrived, and
 * shows that a quit request overtakes waiting clicks.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <optional>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/sdl/EventPump.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "support/Harness.h"
#include "support/ScopedEnv.h"

namespace stylora {
namespace {

// SDL's own queue filled as a click storm fills it, pumped the way the frame loop pumps it.
class EventPumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        videoDriver_.emplace("SDL_VIDEODRIVER", "offscreen");  // a window with no display behind it
        std::string why;
        window_ = sdl::SdlWindow::Open(why);
        if (!window_) GTEST_SKIP() << why;
        SceneObject* canvas = h.engine().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->StretchToParent();
        SceneObject* button = h.engine().CreateObject("Button", canvas);
        button->sizeDelta = {1080, 1920};
        button->AddComponent<Button>()->AddListener([this] { ++clicks; });
        pump_ = std::make_unique<sdl::EventPump>(h.engine(), *window_, nullptr);
        h.Frames(1);
        // Events left from opening the window would use up part of the first Poll's share and
        // upset the exact counts.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        // The pump was given the window, so it goes first; the driver variable is restored only
        // after SDL's video is shut down.
        pump_.reset();
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoDriver_.reset();
    }
    static void Click(int times) {
        for (int i = 0; i < times; ++i)
            for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                SDL_Event e{};
                e.type = type;
                e.button.button = SDL_BUTTON_LEFT;
                e.button.x = 270, e.button.y = 480;
                SDL_PushEvent(&e);
            }
    }

    test::Harness h;
    std::unique_ptr<sdl::SdlWindow> window_;
    std::unique_ptr<sdl::EventPump> pump_;
    std::optional<test::ScopedEnv> videoDriver_;
    int clicks = 0;
};

TEST_F(EventPumpTest, AClickStormIsTakenAFramesShareAtATimeAndQuitGoesFirst) {
    Click(1000);
    pump_->Poll();
    EXPECT_EQ(clicks, sdl::EventPump::kEventsPerFrame / 2) << "the rest wait for later frames";
    int frames = 0;
    while (clicks < 1000 && frames < 1000) h.Frames(1), pump_->Poll(), ++frames;
    EXPECT_EQ(clicks, 1000) << "every click arrives";
    // Each click is two events, and the first Poll came before the loop. With a share of 64, say,
    // 2000 events take (2000 + 63) / 64 = 32 polls, 31 of them counted here.
    EXPECT_EQ(frames, (2000 + sdl::EventPump::kEventsPerFrame - 1) / sdl::EventPump::kEventsPerFrame - 1);

    Click(5000);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    pump_->Poll();
    EXPECT_TRUE(pump_->quit()) << "closing the window does not wait behind the clicks";
    EXPECT_EQ(clicks, 1000) << "nor for any of them";
}

}  // namespace
}  // namespace stylora
