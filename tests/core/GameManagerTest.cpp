/*
 * Checks the game manager's screen switch, cover objects, curtain and music volume on a started
 * game, then the base behaviour that screens share. The screen tests look at which root objects
 * are active and at the harness's screen records. The timed tests step the clock and then expect
 * no running routines, so a ramp that never ended would show. The view tests build a small screen
 * by hand and let its first frame run.
 */
#include <gtest/gtest.h>

#include "core/ModeRules.h"
#include "core/PlayerPrefManager.h"
#include "nativeads/NativeAdsUnitNormal.h"
#include "platform/ui/Button.h"
#include "screens/UIScreenBase.h"
#include "support/GameHarness.h"

namespace stylora {
namespace {

using test::GameHarness;

TEST(GameManagerTest, PlacementNameFollowsTheMode) {
    const std::pair<ModePlay, const char*> cases[] = {
        {ModePlay::MainMode, "finish_pk"}, {ModePlay::LiveMode, "finish_live"}, {ModePlay::NewMode, "finish_special"}};
    for (auto [mode, expected] : cases) EXPECT_EQ(RulesOf(mode).finishPlacement, expected);
    // A value with no mode names no placement.
    EXPECT_THROW(RulesOf(static_cast<ModePlay>(9)), std::out_of_range);
}

TEST(GameManagerTest, AShownScreenReplacesTheOneBeforeAndARaiseHidesNothing) {
    GameHarness h;
    h.Start();
    GameManager& game = h.game();
    // The count is taken after Start, which may record screens of its own, so that None can be
    // shown to add no record.
    const size_t screens = h.RecordsOf("screen").size();
    game.Show(UIScreen::None);
    EXPECT_EQ(h.RecordsOf("screen").size(), screens);
    game.Show(UIScreen::UIPK);
    // Showing the current screen again must leave it open; a switch that hid the previous screen
    // last would close it here.
    game.Show(UIScreen::UIPK);
    EXPECT_TRUE(game.UIPK->activeSelf());
    EXPECT_FALSE(game.UIWearClothesMain->activeSelf());  // the first game's stage was showing
    EXPECT_EQ(h.RecordsOf("screen").back()["screen"], "UIPK");
    game.Show(static_cast<UIScreen>(42));
    EXPECT_TRUE(game.UIPK->activeSelf()) << "an unknown screen hides nothing";
    for (UIScreen s : {UIScreen::UIHome, UIScreen::UIWearClothes, UIScreen::UIPKLive, UIScreen::UIPKLiveMain,
                       UIScreen::UIWinReward})
        EXPECT_FALSE(game.ScreenRoot(s)->activeSelf()) << UIScreenName(s);
    // The hub's raise only shows: hiding is the switch's.
    DelegateManager::DlgUIScreen(UIScreen::UIHome);
    EXPECT_TRUE(game.UIHome->activeSelf());
    EXPECT_TRUE(game.UIPK->activeSelf());
}

TEST(GameManagerTest, CoverBlockerAndCurtain) {
    GameHarness h;
    h.Start();
    GameManager& game = h.game();
    game.LoadingAds(true);
    EXPECT_TRUE(game.loadingAds->activeSelf());
    game.LoadingAds(false);
    EXPECT_FALSE(game.loadingAds->activeSelf());
    game.NoClick->SetActive(true);
    EXPECT_EQ(h.engine().input().Tap({540, 960}).outcome, Input::Outcome::Blocked);
    // Despite its name, DontClick takes the blocker away, so taps get through to the game again.
    game.DontClick();
    EXPECT_FALSE(game.NoClick->activeSelf());

    game.LoadCurtain();
    EXPECT_TRUE(game.curtain->object()->activeSelf());
    EXPECT_EQ(game.curtain->state().currentName(), GameManager::kCurtainOpenIdle);
    h.Seconds(1);
    EXPECT_EQ(game.curtain->state().currentName(), GameManager::kCurtainOpenIdle);
    EXPECT_EQ(game.runningRoutines(), 0);
}

TEST(GameManagerTest, VolumeRampsInTenthsAndStopsAtTheEnd) {
    GameHarness h;
    h.Start();
    GameManager& game = h.game();
    game.audioMusic->SetVolume(0.5f);
    game.ChangleVolume(false, 0.2f);
    // With false the volume falls by 0.1 a step, and the second argument is the gap between steps:
    // 0.5 becomes 0.4 at once and 0.3 after 0.2 seconds. The last step to 0 comes at about 0.8
    // seconds, well inside the time stepped below.
    EXPECT_NEAR(game.audioMusic->volume(), 0.4, 1e-4);  // the first step is at once
    h.Seconds(0.21f);
    EXPECT_NEAR(game.audioMusic->volume(), 0.3, 1e-4);
    h.Seconds(2);
    // Compared exactly, unlike the steps before it: repeated float steps of 0.1 drift, so the ramp
    // has to end on the limit itself.
    EXPECT_EQ(game.audioMusic->volume(), 0);
    EXPECT_EQ(game.runningRoutines(), 0);
    game.ChangleVolume(true, 0.1f);
    h.Seconds(2);
    EXPECT_EQ(game.audioMusic->volume(), 1);
    EXPECT_EQ(game.runningRoutines(), 0);
}

// A view over the play roots' pictures, for the base behaviour.
class TestView : public UIScreenBase {
    // Adds nothing to the base, so whatever the tests see is done by UIScreenBase.
    STYLORA_COMPONENT(TestView)
};

TEST(UIScreenBaseTest, ShowsTheTopicBackgroundNativeSlotAndLeavesThroughTheHub) {
    GameHarness h;
    h.engine().prefs().SetInt(PlayerPrefManager::NativeOnOff, 1);
    h.Start();
    h.game().session.idTopic = 2;
    Engine& e = h.engine();
    // Created inactive so that the backgrounds, ad slot and button are in place before
    // SetActive(true) wakes the view. Its parent is the stage a first game shows, which makes the
    // view active in the hierarchy too.
    SceneObject* root = e.CreateObject("View", h.game().UIWearClothesMain, false);
    auto* view = root->AddComponent<TestView>();
    view->uiScreen = UIScreen::UIPK;
    for (int i = 0; i < 7; ++i) view->Backgrounds.push_back(e.CreateObject("Bg" + std::to_string(i), root));
    view->nativeAds = e.CreateObject("Native", root, false)->AddComponent<NativeAdsUnitNormal>();
    SceneObject* start = e.CreateObject("Start", root);
    start->sizeDelta = {200, 100};
    start->AddComponent<Button>();
    view->btnStart = start->AddComponent<ButtonClick>();
    start->GetComponent<Button>()->AddListener([view] { view->OnClickBtn(); });
    root->SetActive(true);
    h.Frames(1);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(view->Backgrounds[i]->activeSelf(), i == 2) << i;
    EXPECT_TRUE(view->nativeAds->object()->activeSelf());

    h.TapPath("Canvas/UIWearClothesMain/View/Start");
    // The tap does not switch at once: the target is still hidden here and has appeared 0.35
    // seconds later.
    EXPECT_FALSE(h.game().UIPK->activeSelf());
    h.Seconds(0.35f);
    EXPECT_TRUE(h.game().UIPK->activeSelf());
}

TEST(UIScreenBaseTest, TooFewBackgroundsAbandonsTheFirstFrameStep) {
    GameHarness h;
    h.Start();
    // Topic 5 needs a background at index 5, but the view gets just one, so the step reports a
    // single error instead of reading past the list.
    h.game().session.idTopic = 5;
    SceneObject* root = h.engine().CreateObject("View", nullptr, false);
    auto* view = root->AddComponent<TestView>();
    view->Backgrounds.push_back(h.engine().CreateObject("Bg0", root));
    root->SetActive(true);
    h.Frames(1);
    EXPECT_EQ(h.errors().size(), 1u);
}

}  // namespace
}  // namespace stylora
