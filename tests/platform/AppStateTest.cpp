#include <gtest/gtest.h>

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "support/Harness.h"

namespace stylora {
namespace {

class AppStateRecorder : public Component {
    STYLORA_COMPONENT(AppStateRecorder)
public:
    std::vector<std::string> heard;
    int updates = 0;

protected:
    void OnUpdate(float) override { ++updates; }
    void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
};

// On a desktop, another window taking the focus is not the background: the
// game and its sound go on, and nothing hears a pause (a later return would
// count as coming back from the background). Minimising is the background.
TEST(AppState, LosingFocusPlaysOnWhileMinimisingPausesTheSound) {
    test::Harness h;
    auto* recorder = h.engine().CreateObject("Recorder")->AddComponent<AppStateRecorder>();
    h.Frames(1);
    const auto& audio = static_cast<const SilentAudio&>(h.engine().audio());

    h.engine().SetAppFocus(false);
    const int before = recorder->updates;
    h.Frames(3);
    EXPECT_EQ(recorder->updates, before + 3);
    EXPECT_FALSE(audio.paused());
    h.engine().SetAppFocus(true);
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"blur", "focus"}));

    recorder->heard.clear();
    h.engine().SetAppPaused(true);
    EXPECT_TRUE(audio.paused());
    EXPECT_TRUE(h.engine().appPaused());
    // A sound device that opens while the app is away starts held too.
    h.engine().SetAudio(std::make_unique<SilentAudio>());
    EXPECT_TRUE(static_cast<const SilentAudio&>(h.engine().audio()).paused());
    h.engine().SetAppPaused(false);
    EXPECT_FALSE(static_cast<const SilentAudio&>(h.engine().audio()).paused());
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"pause", "resume"}));
}

}  // namespace
}  // namespace stylora
