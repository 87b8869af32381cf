/*
 * Drives the Loading scene to each of its decisions: offline, level too low, interstitial,
 * app-open ad or no ad. Prefs and connection are set before Load, then Fill, Fail, Close and
 * FailToOpen play the ad network's part while the scene runs. A run of 4.1 s carries the bar just
 * past its end, where the choice is made, and Decision reads that choice from the last "loading"
 * record.
 */
#include <gtest/gtest.h>

#include "ads/AdsManagerAdmob.h"
#include "ads/AdsManagerMax.h"
#include "ads/RemoteConfigManager.h"
#include "home/UILoading.h"
#include "platform/Device.h"
#include "platform/ui/Image.h"
#include "support/FakeServices.h"
#include "support/GameHarness.h"

namespace stylora::test {
namespace {

using K = AdmobAds::Kind;

// The real Loading scene with fake outside services; ads may start (consent
// settled) unless a test says otherwise.
class UILoadingFlowTest : public ::testing::Test {
protected:
    GameHarness h;
    FakeServices fakes{h.engine()};

    // Level 0 leaves no player below the ad level, so a test that wants one has to raise it before
    // Load.
    void SetUp() override {
        h.engine().prefs().SetInt("CMPConsent", 1);
        h.engine().prefs().SetInt("ShowInterOpen", 0);
    }
    void Load() {
        h.engine().LoadSceneNow("Loading");
        h.Frames(3);
    }
    bool InGame() { return h.engine().activeScene() == "GamePlay"; }
    std::string Decision() const {
        auto r = h.RecordsOf("loading");
        return r.empty() ? "" : r.back().value("decision", "");
    }
    UILoading* Screen() { return h.engine().FindPath("LoadingCanvas")->GetComponent<UILoading>(); }
};

TEST(UILoadingBar, FillsAfterAPauseInTheSettingsTime) {
    // A setting of 0 falls back to 3 s, while 5 is taken as 5 s.
    struct Case {
        int setting;
        float seconds;
    } cases[] = {{0, 3}, {5, 5}};
    for (auto c : cases) {
        SCOPED_TRACE(c.setting);
        GameHarness local;
        FakeServices f(local.engine());
        local.engine().prefs().SetInt("TimeFill", c.setting);
        local.engine().SetDevice(std::make_unique<Device>());
        // Offline there is no ad to wait for, so the scene changes as soon as the bar is full.
        local.engine().device().internetReachable = false;
        local.engine().LoadSceneNow("Loading");
        UILoading* screen = local.engine().FindPath("LoadingCanvas")->GetComponent<UILoading>();
        // The 1 s pause plus half the fill: 2.5 s in the first case, 3.5 s in the second.
        local.Seconds(1 + c.seconds / 2);
        EXPECT_EQ(screen->timeFill, c.seconds);
        EXPECT_GT(screen->foreground->fillAmount, 0.3f);
        EXPECT_LT(screen->foreground->fillAmount, 0.95f);
        EXPECT_GT(screen->pen->localPosition.x, -UILoading::kPenTargetX + 50) << "on its way along the bar";
        EXPECT_LT(screen->pen->localPosition.x, UILoading::kPenTargetX - 10);
        // Now 0.1 s short of the end: 2.5 + 1.4 = 3.9 s of 4 in the first case. The 0.2 s step
        // below crosses it.
        local.Seconds(c.seconds / 2 - 0.1f);
        EXPECT_EQ(local.engine().activeScene(), "Loading");
        EXPECT_LT(screen->foreground->fillAmount, 1);
        local.Seconds(0.2f);
        EXPECT_EQ(local.engine().activeScene(), "GamePlay");
    }
}

TEST_F(UILoadingFlowTest, OfflineLoadsTheGameWithoutAskingForAnAd) {
    fakes.phone->internetReachable = false;
    Load();
    // The ad is ready, so zero shows means it was held back.
    fakes.admob->Fill(K::Interstitial);
    h.Seconds(4.1f);
    EXPECT_TRUE(InGame());
    EXPECT_EQ(Decision(), "offline");
    EXPECT_EQ(fakes.admob->ads[0]->shows, 0);
}

TEST_F(UILoadingFlowTest, APlayerBelowTheStartAdLevelGoesStraightIn) {
    // A new player starts at level 1, one below this.
    h.engine().prefs().SetInt("ShowInterOpen", 2);
    Load();
    fakes.admob->Fill(K::Interstitial);
    h.Seconds(4.1f);
    EXPECT_TRUE(InGame());
    EXPECT_EQ(Decision(), "level");
    EXPECT_EQ(fakes.admob->ads[0]->shows, 0);
}

TEST_F(UILoadingFlowTest, AShownInterstitialIsFollowedByTheGameAndNoAppOpenAd) {
    Load();
    auto inter = fakes.admob->Fill(K::Interstitial);
    // Filled as well, so that its zero shows cannot be put down to a missing ad.
    auto open = fakes.admob->Fill(K::AppOpen);
    h.Seconds(4.1f);
    EXPECT_EQ(inter->shows, 1);
    EXPECT_FALSE(InGame()) << "waits for the ad";
    inter->Close();
    h.Frames(2);
    EXPECT_TRUE(InGame());
    EXPECT_EQ(Decision(), "interstitial");
    EXPECT_EQ(open->shows, 0);
}

TEST_F(UILoadingFlowTest, WithoutAnInterstitialTheAppOpenAdIsShown) {
    Load();
    fakes.admob->Fail(K::Interstitial);
    auto open = fakes.admob->Fill(K::AppOpen);
    h.Frames(2);
    h.Seconds(4.1f);
    EXPECT_EQ(open->shows, 1);
    EXPECT_FALSE(InGame());
    open->Close();
    h.Frames(2);
    EXPECT_TRUE(InGame());
    EXPECT_EQ(Decision(), "app_open");
}

TEST_F(UILoadingFlowTest, WithNoAdAtAllTheGameStillLoads) {
    Load();
    h.Seconds(4.1f);
    EXPECT_TRUE(InGame());
    EXPECT_EQ(Decision(), "no_ad");
}

TEST_F(UILoadingFlowTest, AStartAdThatFailsToShowDoesNotLeaveTheGameBehindIt) {
    Load();
    auto inter = fakes.admob->Fill(K::Interstitial);
    auto open = fakes.admob->Fill(K::AppOpen);
    h.Seconds(4.1f);
    // No close follows a failed opening, so the failure itself has to load the game. The app-open
    // ad is ready but must not serve as a second try.
    inter->FailToOpen();
    h.Frames(2);
    EXPECT_TRUE(InGame());
    EXPECT_EQ(open->shows, 0);
}

TEST_F(UILoadingFlowTest, TheManagersOutliveTheLoadingScene) {
    Load();
    h.Seconds(4.1f);
    ASSERT_TRUE(InGame());
    h.Frames(2);
    EXPECT_NE(AdsManagerMax::Instance(), nullptr);
    EXPECT_NE(AdsManagerAdmob::Instance(), nullptr);
    EXPECT_NE(RemoteConfigManager::Instance(), nullptr);
    EXPECT_EQ(h.engine().FindPath("LoadingCanvas"), nullptr);
}

}  // namespace
}  // namespace stylora::test
