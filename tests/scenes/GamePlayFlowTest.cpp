#include <gtest/gtest.h>

#include "core/PlayerPrefManager.h"
#include "core/PopupInit.h"
#include "platform/Audio.h"
#include "platform/FieldList.h"
#include "home/ShareButton.h"
#include "core/Toast.h"
#include "support/GameHarness.h"

namespace stylora {
namespace {

using test::GameHarness;

// Collects the loaded scenes' names in the order of their records, so a reload of GamePlay shows
// up as one more entry of the same name.
std::vector<std::string> SceneNames(const GameHarness& h) {
    std::vector<std::string> names;
    for (auto& r : h.RecordsOf("scene")) names.push_back(r["name"]);
    return names;
}

TEST(GamePlayFlow, FreshInstallGoesFromLoadingStraightToTheMainStage) {
    GameHarness h;
    h.Start();
    EXPECT_EQ(SceneNames(h), (std::vector<std::string>{"Loading", "GamePlay"}));
    GameManager& game = h.game();
    EXPECT_TRUE(game.UIWearClothesMain->activeSelf());
    EXPECT_FALSE(game.UIHome->activeSelf());
    EXPECT_EQ(game.session.modeCur, ModePlay::MainMode);
    ASSERT_FALSE(h.RecordsOf("screen").empty());
    EXPECT_EQ(h.RecordsOf("screen").back()["screen"], "UIWearClothesMain");
    // Just one screen may be up at a time, so the others are checked to be off by name.
    for (SceneObject* other : {game.UIPK, game.UIWearClothes, game.UIPKLive, game.UIPKLiveMain, game.UIWinReward})
        EXPECT_FALSE(other->activeSelf()) << other->name();
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();

    // The persistent services came along from the loading scene.
    ASSERT_NE(DataManager::Instance(), nullptr);
    EXPECT_EQ(DataManager::Instance()->playerData.unlockRewards.size(), 3u);
    EXPECT_NE(AudioManager::Instance(), nullptr);
}

TEST(GamePlayFlow, EveryFieldOfTheSceneIsWired) {
    GameHarness h;
    h.engine().prefs().SetInt(PlayerPrefManager::First_Open, 1);
    h.Start();
    // Both popups are opened and the toast is switched on so that their components take part in
    // the walk below as well.
    h.game().PopupSetting();
    h.game().PopupExit();
    h.game().toast->object()->SetActive(true);
    h.Frames(1);
    int checked = 0;
    h.engine().ForEachObject([&](SceneObject& o) {
        for (auto& c : o.components()) {
            // Failures are added rather than asserted, so one run lists every unset field with its
            // object's path instead of ending at the first.
            for (const std::string& missing : FieldList::Missing(*c))
                ADD_FAILURE() << o.Path() << ": " << c->TypeName() << "." << missing << " is not set";
            ++checked;
        }
    });
    // Guards against a walk that visits nothing, which would otherwise pass without having checked
    // a single component.
    EXPECT_GT(checked, 0);
    ASSERT_NE(h.game().playerA->GetChild(0), nullptr);
    ASSERT_NE(h.game().playerB->GetChild(0), nullptr);
}

TEST(GamePlayFlow, TheDeveloperSwitchReachesEveryGamePlayLoad) {
    for (bool testMode : {false, true}) {
        GameHarness h;
        // The scenes are registered again with the wanted option before Start(), since the first
        // GamePlay load must already see it.
        RegisterScenes(h.engine(), SceneOptions{testMode});
        h.Start();
        EXPECT_EQ(h.game().testMode, testMode);
        // The second load shows that the option belongs to the scene's registration and is not
        // used up by the first load.
        h.engine().LoadScene(GameManager::kSceneName);
        h.Frames(2);
        EXPECT_EQ(h.game().testMode, testMode) << "after a reload";
    }
}

TEST(GamePlayFlow, AfterTheFirstShowTheHomeScreenComesFirst) {
    GameHarness h;
    h.engine().prefs().SetInt(PlayerPrefManager::First_Open, 1);
    h.Start();
    EXPECT_TRUE(h.game().UIHome->activeSelf());
    EXPECT_FALSE(h.game().UIWearClothesMain->activeSelf());
    EXPECT_EQ(h.RecordsOf("screen").back()["screen"], "UIHome");
}

TEST(GamePlayFlow, SettingsPopupTogglesEverySwitchAndReopensOnTheSameObject) {
    GameHarness h;
    h.engine().prefs().SetInt(PlayerPrefManager::First_Open, 1);
    h.engine().prefs().SetInt(PlayerPrefManager::TutPK, 1);  // past the duel tutorial's overlay
    h.Start();
    h.TapPath("Canvas/UIHome/BtnSetting");
    h.Frames(2);
    h.TapPath("Canvas/UIHome/BtnSetting");  // a second quick tap is swallowed by the press
    h.Seconds(0.35f);
    SceneObject* popup = h.popups().FindPopup(PopupType::PopupSetting);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->name(), "PopupSetting");
    EXPECT_EQ(popup->parent(), h.popups().object());
    // Two taps were made but a single popup record exists, so the second tap opened nothing.
    EXPECT_EQ(h.RecordsOf("popup").size(), 1u);
    EXPECT_EQ(h.popups().statePP, 1);
    // The cast is unchecked and relies on the harness running the engine with SilentAudio, which
    // remembers the last clip played.
    EXPECT_EQ(static_cast<SilentAudio&>(h.engine().audio()).lastClip(), "popup");
    h.Seconds(0.3f);
    auto* init = popup->GetComponent<PopupInit>();
    EXPECT_NEAR(init->root->localScale.x, 1, 1e-3);

    // Fresh install: every switch on.
    auto switchOn = [&](const char* row) { return popup->Find(std::string("Root/") + row + "/On")->activeSelf(); };
    EXPECT_TRUE(switchOn("Vibration"));
    EXPECT_TRUE(switchOn("Music"));
    EXPECT_TRUE(switchOn("Sound"));

    h.Tap("PopupSetting.On");
    // The stored values are inverted: 1 means switched off and 0 means on. A fresh install, with
    // nothing stored, therefore shows every switch on.
    EXPECT_EQ(h.engine().prefs().GetInt(PlayerPrefManager::VibrationSave), 1);
    EXPECT_FALSE(switchOn("Vibration"));
    h.TapPath("PopupCanvas/PopupManager/PopupSetting/Root/Music");
    EXPECT_EQ(h.engine().prefs().GetInt(PlayerPrefManager::Music), 1);
    // The music switch has to reach the playing source as well as the stored value.
    EXPECT_TRUE(h.game().audioMusic->mute());
    EXPECT_FALSE(switchOn("Music"));
    h.TapPath("PopupCanvas/PopupManager/PopupSetting/Root/Sound");
    EXPECT_EQ(h.engine().prefs().GetInt(PlayerPrefManager::Sound), 1);
    EXPECT_FALSE(switchOn("Sound"));
    h.Tap("PopupSetting.Off");
    EXPECT_EQ(h.engine().prefs().GetInt(PlayerPrefManager::VibrationSave), 0);

    // Closing switches the popup off but keeps the object, resting at kClosedScale. That is where
    // the next opening starts from.
    h.Tap("PopupSetting.btnX");
    h.Seconds(0.6f);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(h.popups().statePP, 0);
    EXPECT_NEAR(init->root->localScale.x, PopupInit::kClosedScale, 1e-3);

    h.TapPath("Canvas/UIHome/BtnSetting");
    h.Seconds(0.3f);
    h.Frames(1);
    // The same pointer and a list of one show that reopening reuses the first popup instead of
    // building a second.
    EXPECT_EQ(h.popups().FindPopup(PopupType::PopupSetting), popup);
    EXPECT_EQ(h.popups().ListPopup.size(), 1u);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_GT(init->root->localScale.x, PopupInit::kClosedScale - 0.05f);  // opens from 0.7, not from 0
    EXPECT_LT(init->root->localScale.x, 1);
    h.Seconds(0.4f);
    EXPECT_NEAR(init->root->localScale.x, 1, 1e-3);
    EXPECT_FALSE(switchOn("Music"));  // the stored switches show as they were left
}

TEST(GamePlayFlow, ExitPopupClosesTheCurtainAndReloadsGamePlay) {
    GameHarness h;
    h.Start();
    // A handle tests false once its object is destroyed, so it can still be asked after the
    // reload, when a plain pointer would dangle.
    Handle<GameManager> before(&h.game());
    h.TapPath("Canvas/UIWearClothesMain/BtnExit");
    h.Seconds(0.7f);
    ASSERT_NE(h.popups().FindPopup(PopupType::PopupExit), nullptr);
    // Has to be stored before the reload, because the new GamePlay scene picks its first screen
    // from it and is expected to show home.
    h.engine().prefs().SetInt(PlayerPrefManager::First_Open, 1);  // the first show ended meanwhile
    h.TapPath("PopupCanvas/PopupManager/PopupExit/Root/BtnYes");
    h.Seconds(0.35f);
    EXPECT_EQ(h.engine().input().Tap({730, 790}).outcome, Input::Outcome::Blocked);  // "Stay" no longer answers
    EXPECT_EQ(before->curtain->state().currentName(), GameManager::kCurtainClose);
    EXPECT_TRUE(before->curtain->object()->activeSelf());
    // Loading and the first GamePlay are the two scenes so far: the reload waits while the curtain
    // closes.
    EXPECT_EQ(SceneNames(h).size(), 2u);
    h.Seconds(1);
    EXPECT_EQ(SceneNames(h), (std::vector<std::string>{"Loading", "GamePlay", "GamePlay"}));
    h.Frames(2);
    EXPECT_FALSE(before);  // a new scene, a new game manager
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_TRUE(h.game().UIHome->activeSelf());
    // Popups do not carry over into the reloaded scene, where the exit popup has not been opened
    // yet.
    EXPECT_EQ(h.popups().FindPopup(PopupType::PopupExit), nullptr);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST(GamePlayFlow, StayingKeepsTheGame) {
    GameHarness h;
    h.Start();
    h.TapPath("Canvas/UIWearClothesMain/BtnExit");
    h.Seconds(0.7f);
    h.TapPath("PopupCanvas/PopupManager/PopupExit/Root/BtnNo");
    // Saying yes reloads within 1.35 s in the test above, so two seconds are enough for an
    // unwanted reload to be noticed.
    h.Seconds(2);
    EXPECT_FALSE(h.popups().FindPopup(PopupType::PopupExit)->activeSelf());
    EXPECT_EQ(SceneNames(h).size(), 2u);
}

TEST(GamePlayFlow, ShareSendsTheLinkThroughThePhone) {
    GameHarness h;
    h.engine().prefs().SetInt(PlayerPrefManager::First_Open, 1);
    h.engine().prefs().SetInt(PlayerPrefManager::TutPK, 1);  // past the duel tutorial's overlay
    h.Start();
    h.TapPath("Canvas/UIHome/BtnShare");
    // The link ends in the device's package id, so the expected text is built from the same source
    // and not written out in full.
    const std::string text = "Stylora game from this link: market://details?id=" + h.engine().device().packageId;
    ASSERT_EQ(h.phone->shares.size(), 1u);
    EXPECT_EQ(h.phone->shares[0].action, "android.intent.action.SEND");
    EXPECT_EQ(h.phone->shares[0].type, "text/plain");
    EXPECT_EQ(h.phone->shares[0].subject, "Stylora");
    EXPECT_EQ(h.phone->shares[0].text, text);
    EXPECT_EQ(h.phone->shares[0].chooserTitle, "Share your high score");
}

TEST(GamePlayFlow, ShareIsUnderWayUntilTheGameHasFocusAgain) {
    GameHarness h;
    h.engine().prefs().SetInt(PlayerPrefManager::First_Open, 1);
    h.Start();
    auto* share = h.engine().FindPath("Canvas/UIHome/BtnShare")->GetComponent<ShareButton>();
    // Focus is taken away before sharing starts. With the game still in focus, the wait for its
    // return could be over at once and isProcessing would not stay set.
    h.engine().SetAppFocus(false);  // the share sheet is up
    share->ShareText();
    h.Seconds(1);
    EXPECT_TRUE(share->isProcessing);
    share->ShareThoi();  // nothing blocks a second share
    // One share came from ShareText() and one from ShareThoi(), the second sent while isProcessing
    // was still true.
    EXPECT_EQ(h.phone->shares.size(), 2u);
    h.engine().SetAppFocus(true);
    h.Frames(2);
    EXPECT_FALSE(share->isProcessing);
}

TEST(GamePlayFlow, ToastShowsForAboutTwoPointSixSecondsAndCanShowAgain) {
    GameHarness h;
    h.Start();
    SceneObject* toast = h.game().toast->object();
    auto* notif = toast->GetComponent<Toast>()->notif;
    toast->SetActive(true);
    // By 0.35 s the fade-in is over and the text is fully visible.
    h.Seconds(0.35f);
    EXPECT_NEAR(notif->alpha, 1, 1e-3);
    h.Seconds(1);
    // This comes at 1.35 s. The toast is still up at 2.45 s and gone at 2.7 s, counted from the
    // first showing; a restart here would have kept it up until about 3.95 s.
    toast->SetActive(true);  // already showing: nothing restarts
    h.Seconds(1.1f);
    EXPECT_TRUE(toast->activeSelf());
    EXPECT_LT(notif->alpha, 1);  // fading out
    h.Seconds(0.25f);
    EXPECT_FALSE(toast->activeSelf());

    // The second showing runs its full length from the start: still up after 2.5 s, gone after 2.7
    // s.
    toast->SetActive(true);
    h.Seconds(2.5f);
    EXPECT_TRUE(toast->activeSelf());
    h.Seconds(0.2f);
    EXPECT_FALSE(toast->activeSelf());
}

}  // namespace
}  // namespace stylora
