#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/AdsFixture.h"
#include "support/StageFixture.h"

namespace stylora::test {
namespace {

// A rewarded video restarts the interstitial interval when it starts, when it
// grants its reward and when it closes: each of the three alone holds the
// interstitial back here, so none of them can go missing unseen.
class RewardedPacing : public AdsFixture {};

TEST_F(RewardedPacing, AVideoHoldsInterstitialsBackFromItsStartItsRewardAndItsClose) {
    h.engine().prefs().SetInt("TimeInterval", 30);
    StartWithAds();
    h.Seconds(31);
    ASSERT_TRUE(max->IsLoaded()) << "the start-up interval is over";
    max->ShowRewardedAd([] {}, [] {}, [] {});
    ASSERT_EQ(fakes.mediation->shows[F::Rewarded], 1);
    EXPECT_FALSE(max->IsLoaded()) << "the video has just started";
    h.Seconds(25);
    EXPECT_FALSE(max->IsLoaded()) << "25 s into the video, 56 s after start-up";
    fakes.mediation->Reward(F::Rewarded);
    h.Frames(1);
    h.Seconds(29);
    EXPECT_FALSE(max->IsLoaded()) << "29 s after the reward, 54 s after the video started";
    fakes.mediation->Close(F::Rewarded);
    h.Frames(1);
    h.Seconds(29);
    EXPECT_FALSE(max->IsLoaded()) << "29 s after the close, 58 s after the reward";
    h.Seconds(1.1f);
    EXPECT_TRUE(max->IsLoaded()) << "a full interval after the close";
}

// The dress-up stage's locked item bought by video, then the sixth pick: the
// finish goes straight on to the show instead of an interstitial, which a
// player who skipped the video sees.
struct FinishAfterVideoCase {
    const char* name;
    bool watch;
    int interstitials;
};

void PrintTo(const FinishAfterVideoCase& c, std::ostream* os) { *os << c.name; }

class FinishAfterVideo : public StageFixture, public ::testing::WithParamInterface<FinishAfterVideoCase> {};

TEST_P(FinishAfterVideo, NoInterstitialFollowsTheVideoWithinTheInterval) {
    const FinishAfterVideoCase& c = GetParam();
    PlayerData data;
    data.level = 2;  // a locked turn in every duel
    data.skins.assign(6, "");
    StoreData(data);
    h.engine().prefs().SetInt(PlayerPrefManager::TimeInterval, 30);
    Start();
    stage().ranVideo = 4;  // the fifth turn, so the finish comes soon after (set before the first turn is)
    h.Seconds(31);         // past the start-up interval
    FillAds();
    for (int turn = 0; turn < 6; ++turn) {
        WaitForButtons();
        const bool locked = stage().hasVideo;
        ASSERT_EQ(locked, turn == 4);
        if (locked && c.watch) {
            Tap(stage().ran);
            ASSERT_EQ(fakes.mediation->shows[F::Rewarded], 1);
            fakes.mediation->Reward(F::Rewarded);
            fakes.mediation->Close(F::Rewarded);
            h.Frames(3);
        } else {
            Tap(1 - stage().ran);
        }
    }
    ASSERT_TRUE(h.StepUntil([&] { return h.game().UIPKLiveMain->activeSelf() || h.game().loadingAds->activeSelf(); }, 10));
    h.Seconds(1.1f);
    EXPECT_EQ(fakes.mediation->shows[F::Interstitial], c.interstitials);
    if (c.interstitials) fakes.mediation->Close(F::Interstitial);
    EXPECT_TRUE(h.StepUntil([&] { return h.game().UIPKLiveMain->activeSelf(); }, 5)) << "the show opens either way";
}

INSTANTIATE_TEST_SUITE_P(ByVideo, FinishAfterVideo,
                         ::testing::Values(FinishAfterVideoCase{"Watched", true, 0},
                                           FinishAfterVideoCase{"Skipped", false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace stylora::test
