#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "art/Art.h"
#include "counter/MallocCounter.h"
#include "live/UIPKLive.h"
#include "platform/Comfort.h"
#include "platform/sdl/SdlRenderer.h"
#include "support/StageFixture.h"

namespace stylora {
namespace {

// A settled screen drawn every frame at the window's size allocates nothing:
// every malloc, calloc and realloc of the process is counted, SDL's included.
// Run with and without larger text: each label's fit is worked out once, not every frame.
class SteadyFrames : public test::StageFixture, public testing::WithParamInterface<bool> {
protected:
    SteadyFrames() {
        art::InstallArt(h.engine());
        if (GetParam()) h.engine().prefs().SetInt(ComfortOptions::kLargerText, 1);
    }

    void SetUp() override {
        if (counter::MallocCalls() < 0) GTEST_SKIP() << "malloc is not counted here (a sanitizer's allocator is in front)";
    }
    // Plays `seconds` undrawn, then draws long enough for every picture the
    // screen cycles through (the stage's five pets take 12.5 s) to settle at its sizes.
    void Settle(float seconds) {
        h.Seconds(seconds);
        while (h.engine().sprites().preparing()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            h.Frames(1);
        }
        h.engine().SetRenderer(&renderer);
        h.Seconds(16);
    }
    long long MallocsIn(int frames) {
        const long long before = counter::MallocCalls();
        h.Frames(frames);
        return counter::MallocCalls() - before;
    }
    // A screen of a main duel shown straight away, settled, draws 300 frames with no malloc.
    void ExpectScreenOfAMainDuelSettles(UIScreen screen, SceneObject* GameManager::*root) {
        StartMode(ModePlay::MainMode, 1);
        h.game().Show(screen);
        Settle(6);
        EXPECT_EQ(MallocsIn(300), 0);
        EXPECT_TRUE((h.game().*root)->activeSelf()) << "counted on another screen";
    }
    void TearDown() override { h.engine().SetRenderer(nullptr); }

    sdl::SdlRenderer renderer{540, 960};
};

TEST_P(SteadyFrames, TheFirstStageWaitingForAPick) {
    Start();
    ASSERT_EQ(comfortOptions->largerText, GetParam());
    Settle(30);
    EXPECT_EQ(MallocsIn(300), 0);  // a pet comes and goes in that time
}

TEST_P(SteadyFrames, TheHomeScreenWithItsGirlGoingThroughHerIdles) {
    h.engine().prefs().SetInt(PlayerPrefManager::First_Open, 1);
    Start();
    Settle(40);
    EXPECT_EQ(MallocsIn(300), 0);
}

// Home's duel button: the topic roulette settled on its pick, the confetti falling.
TEST_P(SteadyFrames, TheTopicChoiceSettledOnItsPick) { ExpectScreenOfAMainDuelSettles(UIScreen::UIPK, &GameManager::UIPK); }

// After a main duel's show: the reward screen with its piece and its button.
TEST_P(SteadyFrames, TheRewardScreenWaitingForContinue) {
    ExpectScreenOfAMainDuelSettles(UIScreen::UIWinReward, &GameManager::UIWinReward);
}

// A main duel's live show, drawn from the stage on as in the game, through
// its last three scoring rounds: each with both count-ups and both bars
// moving to new widths, comments arriving every 3 s with avatars and emoji
// not shown before, the counters, the dancers and the rival's sparkle.
TEST_P(SteadyFrames, TheLiveShowThroughItsLastThreeRounds) {
    StartMode(ModePlay::MainMode, 1);
    // Each native slot asks its network for an ad 20 s after it starts; this
    // network never answers, so none asks again while the show is counted.
    h.Seconds(20);
    h.engine().SetRenderer(&renderer);
    h.Seconds(1);
    h.game().Show(UIScreen::UIPKLiveMain);
    h.Seconds(6.5f);  // the rival's countdown, the feed's start and the first round
    UIPKLive* show = h.game().UIPKLiveMain->GetComponent<UIPKLive>();
    ASSERT_EQ(show->count, 1);
    EXPECT_EQ(MallocsIn(11 * 60), 0);
    EXPECT_EQ(show->count, UIPKLive::kRounds) << "the last round came after the count";
    EXPECT_EQ(show->winlose, 0) << "the verdict came inside the count";
    EXPECT_TRUE(h.game().UIPKLiveMain->activeSelf()) << "counted on another screen";
}

INSTANTIATE_TEST_SUITE_P(Text, SteadyFrames, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Larger" : "AtItsSize"; });

}  // namespace
}  // namespace stylora
