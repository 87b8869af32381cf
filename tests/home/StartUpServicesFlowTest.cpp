/*
 * Plays the start-up from the Loading scene into GamePlay on simulated services, once with a
 * player's taps and once with nobody there. Install puts the services on the engine before it
 * loads the scene, and sets the ad level to 0 so that no player is below it. After that the tests
 * step frames until an overlay appears or the active scene changes.
 */
#include <gtest/gtest.h>

#include "ads/AdsManagerMax.h"
#include "app/Services.h"
#include "support/GameHarness.h"

namespace stylora::test {
namespace {

// The real first scene with the simulated services, as a player at the
// window meets them: the consent dialog, the loading bar, the start-up ad.
class StartUpServicesFlowTest : public ::testing::Test {
protected:
    GameHarness h;
    app::SimulatedServices sims;

    void Install(bool interactive, std::vector<std::pair<std::string, std::string>> options = {}) {
        app::RunOptions o;
        o.serviceOptions = std::move(options);
        std::string error;
        ASSERT_TRUE(sims.Install(h.engine(), o, interactive, error)) << error;
        h.engine().prefs().SetInt("ShowInterOpen", 0);
        h.engine().LoadSceneNow("Loading");
        h.Frames(2);
    }
    bool InGame() { return h.engine().activeScene() == "GamePlay"; }
};

TEST_F(StartUpServicesFlowTest, AtTheWindowThePlayerAnswersConsentAndClosesTheStartUpAd) {
    Install(true);
    ASSERT_TRUE(h.StepUntil([&] { return h.engine().FindPath("SimConsentCanvas") != nullptr; }, 2));
    EXPECT_EQ(h.engine().time().timeScale, 0) << "the game waits for the answer";
    // The bar needs about 4 s by itself, so after 5 s only the pause can explain why the game has
    // not loaded.
    h.Seconds(5);
    EXPECT_FALSE(InGame()) << "the bar stands still while paused";
    h.Tap("SimConsentDialog.btnAgree");
    h.Frames(3);
    EXPECT_EQ(h.engine().time().timeScale, 1);
    EXPECT_EQ(h.engine().prefs().GetInt("CMPConsent"), 1);

    ASSERT_TRUE(h.StepUntil([&] { return h.engine().FindPath("SimAdCanvas") != nullptr; }, 6)) << "the start-up ad";
    h.Seconds(3.5f);
    EXPECT_FALSE(InGame()) << "the ad waits for its close button";
    h.Tap("SimAdPanel.closeButton");
    ASSERT_TRUE(h.StepUntil([&] { return InGame(); }, 1));
    h.Frames(2);
    EXPECT_EQ(h.engine().FindPath("SimAdCanvas"), nullptr);
    EXPECT_NE(AdsManagerMax::Instance(), nullptr);
    EXPECT_TRUE(AdsManagerMax::Instance()->IsPopupReady()) << "mediation ads wait for the game's screens";
}

TEST_F(StartUpServicesFlowTest, HeadlessTheAdClosesByItselfAndTheGameLoads) {
    // Leaving the interstitial without an ad forces the app-open path. Nobody taps here, so the ad
    // has to end by itself.
    Install(false, {{"consent", "accept"}, {"ad", "admob-interstitial=none"}});
    ASSERT_TRUE(h.StepUntil([&] { return h.engine().FindPath("SimAdCanvas") != nullptr; }, 6)) << "app-open fallback";
    ASSERT_TRUE(h.StepUntil([&] { return InGame(); }, 5));
    // Both kinds of ad use the same canvas, so the record is what tells which one was shown.
    auto loading = h.RecordsOf("loading");
    ASSERT_FALSE(loading.empty());
    EXPECT_EQ(loading.back()["decision"], "app_open");
}

}  // namespace
}  // namespace stylora::test
