#include <gtest/gtest.h>

#include "characters/PlayerB.h"
#include "platform/ui/Button.h"
#include "support/StageFixture.h"

namespace stylora {
namespace {

using test::StageFixture;

class StageFinish : public StageFixture {
protected:
    void PlaySixTurns() {
        // Alternates right and wrong picks, three of each, starting with a right one.
        for (int turn = 0; turn < 6; ++turn) Pick(turn % 2 == 0);
    }
    int Screens(const std::string& screen) const {
        int n = 0;
        // Adds one for each screen record whose name matches, so a screen opened twice gives 2.
        for (auto& r : h.RecordsOf("screen")) n += r["screen"] == screen;
        return n;
    }
    bool LiveShowOpened() { return h.game().UIPKLiveMain->activeSelf(); }
};

TEST_F(StageFinish, TheSixthPieceFinishesOnceAndHandsOverToTheMainShow) {
    Start();
    const Vec2 stageScale = h.game().playerA->localScale;
    int rivalDressings = 0;
    // Reports through a pointer to the local counter. It is declared before the token, which
    // therefore goes first if the test leaves early.
    struct Rival {
        int* n;
        void Wear(int, const std::string&) { ++*n; }
    } rival{&rivalDressings};
    Subscription rivalToken = DelegateManager::dlgSkinB.Add(&rival, &Rival::Wear);
    PlaySixTurns();
    ASSERT_TRUE(h.StepUntil([&] { return LiveShowOpened(); }, 10));
    // Ends the count as the show opens, so that dressing done later is not added to the six.
    rivalToken.Reset();
    // Time for a second finish to show itself; without the wait, the counts of one below would
    // prove less.
    h.Seconds(3);

    EXPECT_EQ(Count("complete_fullskin"), 1);
    EXPECT_EQ(Screens("UIPKLiveMain"), 1);
    EXPECT_TRUE(stage().finishRan());
    EXPECT_FALSE(h.game().UIWearClothesMain->activeSelf());
    EXPECT_TRUE(h.game().isMixSkinDone);
    EXPECT_EQ(h.game().curtain->state().currentName(), GameManager::kCurtainOpenIdle);
    EXPECT_EQ(rivalDressings, 6) << "the rival is dressed in losing clothes";
    EXPECT_EQ(h.game().playerA->localScale, stageScale) << "the player keeps her stage size into the show";
    EXPECT_FALSE(h.game().loadingAds->activeSelf());
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST_F(StageFinish, WithAnInterstitialReadyItShowsAfterTheCoverAndASecond) {
    Start();
    FillAds();
    PlaySixTurns();
    ASSERT_TRUE(h.StepUntil([&] { return h.game().loadingAds->activeSelf(); }, 5));
    EXPECT_EQ(fakes.mediation->shows[F::Interstitial], 0);
    h.Seconds(1.05f);
    EXPECT_EQ(fakes.mediation->shows[F::Interstitial], 1);
    EXPECT_FALSE(h.game().loadingAds->activeSelf());
    EXPECT_EQ(AdsManagerMax::Instance()->type_inter(), "finish_pk");
    EXPECT_EQ(Count("complete_fullskin"), 0) << "the stage waits for the ad to close";
    fakes.mediation->Close(F::Interstitial);
    ASSERT_TRUE(h.StepUntil([&] { return LiveShowOpened(); }, 5));
    EXPECT_EQ(Count("complete_fullskin"), 1);
}

// "InterFinishPlace": 0 the interstitial right after the sixth pick; 1 the
// Finish button, then the interstitial; 2 the Finish button and no interstitial.
struct PlaceCase {
    const char* name;
    // Stored under InterFinishPlace.
    int place;
    bool testMode;
    bool buttonShown;
    // Expected number of interstitials shown. In test mode it is 0 even for place 1, though the
    // button still appears.
    int interstitials;
};

class FinishPlace : public StageFinish, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(FinishPlace, DecidesBetweenButtonAndInterstitial) {
    const PlaceCase& c = GetParam();
    h.engine().prefs().SetInt(PlayerPrefManager::InterFinishPlace, c.place);
    Start();
    h.game().testMode = c.testMode;
    FillAds();
    PlaySixTurns();
    h.Seconds(3.5f);
    UIPKCloseStage& s = stage();
    EXPECT_FALSE(s.btnLeft->object()->activeSelf());
    EXPECT_FALSE(s.btnRight->object()->activeSelf());
    EXPECT_EQ(s.btnFinish->object()->localScale.x > 0.99f, c.buttonShown);
    if (c.buttonShown) {
        EXPECT_FALSE(LiveShowOpened()) << "the Finish button waits for its tap";
        h.Tap("UIPKCloseStage.btnFinish");
        h.Frames(1);
        h.Tap("UIPKCloseStage.btnFinish");  // a second press while leaving does nothing more
    }
    h.Seconds(1.5f);
    EXPECT_EQ(fakes.mediation->shows[F::Interstitial], c.interstitials);
    if (c.interstitials) fakes.mediation->Close(F::Interstitial);
    ASSERT_TRUE(h.StepUntil([&] { return LiveShowOpened(); }, 5));
    h.Seconds(2);
    EXPECT_EQ(Count("complete_fullskin"), 1);
    EXPECT_EQ(Screens("UIPKLiveMain"), 1);
    EXPECT_FALSE(s.btnFinish->interactable);
}

INSTANTIATE_TEST_SUITE_P(ByPlace, FinishPlace,
                         ::testing::Values(PlaceCase{"Place0", 0, false, false, 1},
                                           PlaceCase{"Place1", 1, false, true, 1},
                                           PlaceCase{"Place2", 2, false, true, 0},
                                           PlaceCase{"Place1TestMode", 1, true, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The finish's interstitial is named by the mode it ends.
struct ModePlacement {
    // Becomes the suffix of the generated test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    ModePlay mode;
    const char* placement;
};

class FinishPlacement : public StageFinish, public ::testing::WithParamInterface<ModePlacement> {};

TEST_P(FinishPlacement, NamesTheInterstitialByMode) {
    StartMode(GetParam().mode, 6);
    FillAds();
    for (int turn = 0; turn < 6; ++turn) Pick(false);
    ASSERT_TRUE(h.StepUntil([&] { return fakes.mediation->shows[F::Interstitial] == 1; }, 5));
    EXPECT_EQ(AdsManagerMax::Instance()->type_inter(), GetParam().placement);
    fakes.mediation->Close(F::Interstitial);
    ASSERT_TRUE(h.StepUntil([&] { return h.game().UIPKLive->activeSelf(); }, 5));
    EXPECT_EQ(h.game().session.amountRight, 0);
}

INSTANTIATE_TEST_SUITE_P(ByMode, FinishPlacement,
                         ::testing::Values(ModePlacement{"Live", ModePlay::LiveMode, "finish_live"},
                                           ModePlacement{"Special", ModePlay::NewMode, "finish_special"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageFinish, TheLiveModeOpensItsShowWithoutRedressingTheRival) {
    StartMode(ModePlay::LiveMode, 3);
    int rivalDressings = 0;
    struct Rival {
        int* n;
        void Wear(int, const std::string&) { ++*n; }
    } rival{&rivalDressings};
    Subscription rivalToken = DelegateManager::dlgSkinB.Add(&rival, &Rival::Wear);
    for (int turn = 0; turn < 6; ++turn) Pick(true);
    ASSERT_TRUE(h.StepUntil([&] { return h.game().UIPKLive->activeSelf(); }, 10));
    rivalToken.Reset();
    EXPECT_EQ(rivalDressings, 0);
    EXPECT_EQ(Screens("UIPKLive"), 1);
    EXPECT_EQ(Count("complete_fullskin"), 0);
    EXPECT_EQ(h.game().session.amountRight, 6);
    EXPECT_TRUE(stage().comment->activeSelf());
    EXPECT_TRUE(stage().fxHeart->activeSelf());
}

}  // namespace
}  // namespace stylora
