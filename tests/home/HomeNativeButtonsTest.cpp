/*
 * Checks when the home screen swaps its mode buttons for native ad versions, when it swaps them
 * back, and that the swapped buttons still start their modes. Most tests follow one path: start
 * home, answer the native ad loads, set the share that steers the draw, then make the timer due
 * and step time over one check. The timer and the share live in the remote config manager, which
 * the tests write directly. Filling the other ads later makes an interstitial ready, which brings
 * the ordinary buttons back.
 */
#include <gtest/gtest.h>

#include "nativeads/NativeAdsUnitBanner.h"
#include "nativeads/VelmoraNativeAdsManager.h"
#include "platform/ui/Button.h"
#include "support/HomeFixture.h"

namespace stylora::test {
namespace {

// The home screen with the native-ads manager the loading scene makes: its
// banner unit and the native versions of the mode buttons it stands for.
class HomeNativeButtons : public HomeFixture {
protected:
    // The preferences and the ads manager are set up before StartHome, so they are in place when
    // the home screen starts. Below UIHome::kLiveLevel the live button is locked.
    void StartNativeHome(int level, int nativeOnOff = 1, int tutBubble = 1) {
        h.engine().prefs().SetInt(PlayerPrefManager::NativeOnOff, nativeOnOff);
        h.engine().prefs().SetInt(PlayerPrefManager::TutBubble, tutBubble);
        h.engine().CreateObject("VelmoraNativeAdsManager")->AddComponent<VelmoraNativeAdsManager>();
        StartHome(Player(level));
    }
    // Answers every waiting native load (the unit's, then the refills its takes ask for).
    void FillNativeAds() {
        // An ad that is taken can queue another load, so the loop runs until nothing waits, with a
        // frame after each answer for that to happen. The limit of 8 keeps endless refills from
        // hanging the test.
        for (int i = 0; i < 8 && !fakes.admob->pendingNative.empty(); ++i) {
            fakes.admob->FillNative(0);
            h.Frames(1);
        }
    }
    RemoteConfigManager& remote() { return *RemoteConfigManager::Instance(); }
    // The native timer is due; one pass of the check runs.
    void DuePass() {
        remote().timeNativeAdsCur = remote().timeMinInitNaAds;
        h.Seconds(1.05f);
    }
    // After a reset the timer has already run for part of the stepped time, so it is compared with
    // 1.5 and not with zero. The threshold must also have moved from its first value to the
    // repeating one.
    bool TimerReset() { return remote().timeNativeAdsCur < 1.5f && remote().timeMinInitNaAds == remote().timeLoopNaAds; }
    // Asks about the whole hierarchy, so a button under a hidden parent counts as hidden.
    bool Shown(SceneObject* o) { return o->activeInHierarchy(); }
    SceneObject* pk() { return home().btnNativePk; }
    SceneObject* live() { return home().btnNativeLive->object(); }
    NativeAdsUnitBanner* unit() { return home().nativeAds->object()->GetComponent<NativeAdsUnitBanner>(); }
    // Home with an ad in its unit and both native buttons showing.
    void ShowBothNative(int level = 4) {
        StartNativeHome(level);
        FillNativeAds();
        // A share of 100 brings up both native buttons, even at level 3, where the live one is
        // locked.
        remote().ran2Button = 100;
        DuePass();
        ASSERT_TRUE(Shown(pk()) && Shown(live()));
    }
};

TEST_F(HomeNativeButtons, WithNativeAdsOffNeitherTheUnitNorTheNativeButtonsShow) {
    StartNativeHome(4, 0);
    FillNativeAds();
    // The share and the due timer are what would bring both buttons up, so only the switched-off
    // setting is left to hold them back.
    remote().ran2Button = 100;
    DuePass();
    EXPECT_FALSE(Shown(home().nativeAds->object()));
    EXPECT_FALSE(Shown(pk()));
    EXPECT_FALSE(Shown(live()));
    EXPECT_TRUE(Shown(home().btnStarts));
    EXPECT_TRUE(Shown(home().btnLive->object()));
    EXPECT_EQ(home().countTimeMax, 0);
}

TEST_F(HomeNativeButtons, TheCheckWaitsForANativeAdAndGivesWayToAReadyInterstitial) {
    StartNativeHome(4);
    remote().ran2Button = 100;
    EXPECT_TRUE(Shown(home().nativeAds->object())) << "the home's native slot";
    DuePass();
    EXPECT_TRUE(Shown(home().btnStarts)) << "no native ad yet: the mode buttons stay";
    EXPECT_FALSE(Shown(pk()));
    EXPECT_EQ(home().countTimeMax, 0);
    EXPECT_GE(remote().timeNativeAdsCur, remote().timeMinInitNaAds) << "the timer stays due for the next pass";

    FillNativeAds();
    ASSERT_TRUE(unit()->nativeAdsInfo) << "the banner unit took the ad";
    // Only time is stepped here: the timer was left due by the earlier pass, so the swap must come
    // without setting it again.
    h.Seconds(1.05f);
    EXPECT_TRUE(Shown(pk()));
    EXPECT_TRUE(Shown(live()));
    EXPECT_FALSE(Shown(home().btnStarts));
    EXPECT_FALSE(Shown(home().btnLive->object()));
    EXPECT_EQ(home().countTimeMax, 1);
    EXPECT_TRUE(TimerReset());

    // Done after the swap, so it shows native buttons being withdrawn and not merely held back.
    FillAds();
    DuePass();
    EXPECT_FALSE(Shown(pk()));
    EXPECT_FALSE(Shown(live()));
    EXPECT_TRUE(Shown(home().btnStarts));
    EXPECT_TRUE(Shown(home().btnLive->object()));
    EXPECT_EQ(home().countTimeMax, 0);
}

// "Random2ButtonNative" decides which mode buttons turn native; a locked live
// button is not swapped by a draw, and a native one shown is locked with it.
struct ChoiceCase {
    // p is the share given to the draw; pk and live say which native buttons must show afterwards,
    // and reset whether the pass restarts the timer.
    int p;
    int level;
    bool pk, live, reset;
};
class NativeChoice : public HomeNativeButtons, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(NativeChoice, FollowsTheShareAndTheLiveLock) {
    const ChoiceCase c = GetParam();
    StartNativeHome(c.level);
    FillNativeAds();
    remote().ran2Button = c.p;
    DuePass();
    EXPECT_EQ(Shown(pk()), c.pk);
    EXPECT_EQ(Shown(home().btnStarts), !c.pk);
    EXPECT_EQ(Shown(live()), c.live);
    EXPECT_EQ(Shown(home().btnLive->object()), !c.live);
    EXPECT_EQ(TimerReset(), c.reset);
    if (c.live) {
        EXPECT_EQ(live()->GetComponent<Button>()->interactable, c.level >= UIHome::kLiveLevel);
    }
}

// At level 4 a share of 0 swaps only the live button. At level 3 that button is locked, so the
// same draw swaps nothing and the timer is not restarted. A share of 100 swaps both at either
// level.
INSTANTIATE_TEST_SUITE_P(ByShareAndLevel, NativeChoice,
                         ::testing::Values(ChoiceCase{100, 4, true, true, true}, ChoiceCase{0, 4, false, true, true},
                                           ChoiceCase{0, 3, false, false, false},
                                           ChoiceCase{100, 3, true, true, true}));

TEST_F(HomeNativeButtons, HalfTheDrawsTurnTheDuelButtonNativeAtShareFifty) {
    StartNativeHome(4);
    FillNativeAds();
    remote().ran2Button = 50;
    constexpr int kPasses = 100;
    int duel = 0;
    for (int i = 0; i < kPasses; ++i) {
        DuePass();
        ASSERT_NE(Shown(pk()), Shown(live())) << "one of the two each pass";
        duel += Shown(pk());
    }
    // A fair draw over 100 passes averages 50 with a standard deviation of 5, so these bounds lie
    // four deviations out and chance alone rarely crosses them.
    EXPECT_GT(duel, 30);
    EXPECT_LT(duel, 70);
}

TEST_F(HomeNativeButtons, TheNativeDuelButtonIsTheAdsHeadlineViewAndStartsTheDuel) {
    ShowBothNative();
    // The cast reaches the fake's record of which scene object was registered for each part of the
    // ad.
    auto* ad = dynamic_cast<FakeNativeAd*>(unit()->nativeAdsInfo->nativeAd.get());
    ASSERT_NE(ad, nullptr);
    using A = AdmobNativeAd::Asset;
    EXPECT_EQ(ad->views.at(A::Headline), pk());
    EXPECT_EQ(ad->views.at(A::Advertiser), live());
    EXPECT_EQ(ad->views.count(A::CallToAction), 0u) << "the banner kind has no call-to-action view";
    h.Tap("UIHome.btnNativePk");
    h.Seconds(0.4f);
    EXPECT_TRUE(h.game().UIPK->activeSelf());
    EXPECT_FALSE(h.game().UIHome->activeSelf());
    EXPECT_EQ(h.game().session.modeCur, ModePlay::MainMode);
    EXPECT_EQ(Count("start_game_pk"), 1);
}

TEST_F(HomeNativeButtons, TheNativeLiveButtonPlaysItsOwnPressAndStartsLiveMode) {
    ShowBothNative();
    h.Tap("UIHome.btnNativeLive");
    h.Seconds(0.5f);
    EXPECT_TRUE(h.game().UIWearClothes->activeSelf()) << "the press of the live button that shows";
    EXPECT_EQ(h.game().session.modeCur, ModePlay::LiveMode);
    EXPECT_EQ(Count("start_game_live"), 1);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST_F(HomeNativeButtons, ALockedNativeLiveButtonOpensNothing) {
    ShowBothNative(3);
    h.Tap("UIHome.btnNativeLive");
    h.Seconds(0.5f);
    EXPECT_TRUE(h.game().UIHome->activeSelf());
    EXPECT_EQ(Count("start_game_live"), 0);
}

// A tutorial's overlay leaves only its button within reach: when the native
// version stands in for that button, the hand points at the one that shows.
struct TutorialCase {
    int tutPk, tutBubble, level;
    bool live;
};
class NativeTutorial : public HomeNativeButtons, public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(NativeTutorial, TheHandPointsAtTheNativeButtonThatShows) {
    const TutorialCase c = GetParam();
    // StartNativeHome does not set TutPK itself, so it is stored first, before the home screen
    // starts.
    h.engine().prefs().SetInt(PlayerPrefManager::TutPK, c.tutPk);
    StartNativeHome(c.level, 1, c.tutBubble);
    FillNativeAds();
    remote().ran2Button = 100;
    DuePass();
    SceneObject* hand = c.live ? home().handLive : home().handPk;
    SceneObject* native = c.live ? live() : pk();
    SceneObject* own = c.live ? home().btnLive->object() : home().btnStarts;
    ASSERT_TRUE(Shown(native));
    ASSERT_TRUE(Shown(home().tutPk));
    EXPECT_TRUE(Shown(hand)) << "the hand must not hide with the button it pointed at";
    // A child is hidden along with its parent, so the hand has to be moved under the button that
    // shows, and moved back when the ordinary one returns.
    EXPECT_EQ(hand->parent(), native);

    FillAds();
    DuePass();
    ASSERT_TRUE(Shown(own)) << "the interstitial brings the mode buttons back";
    EXPECT_TRUE(Shown(hand));
    EXPECT_EQ(hand->parent(), own);
}

// The first case has the duel tutorial open at level 1, the second the live tutorial at level 4; a
// 0 marks the one still to be done.
INSTANTIATE_TEST_SUITE_P(DuelAndLive, NativeTutorial,
                         ::testing::Values(TutorialCase{0, 1, 1, false}, TutorialCase{1, 0, 4, true}));

}  // namespace
}  // namespace stylora::test
