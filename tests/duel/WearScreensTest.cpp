/*
 * Checks the dressing and finish screens, and the popups around them, on a running stage. The
 * tests start the stage through the fixture, set up the session or the player data, let frames or
 * seconds pass, and then read the scene's objects. The finish view is put together by hand on the
 * running game's own actors, so its LoadScene changes the same game state the tests read
 * afterwards. The rival's dressings are counted through the dlgSkinB delegate, and popups are
 * looked up in PopupManager after a tap or a wait.
 */
#include <gtest/gtest.h>

#include "characters/PlayerB.h"
#include "content/SkeletonLibrary.h"
#include "duel/PopupSkinSuggest.h"
#include "duel/UIWearClothes.h"
#include "duel/UIWearFinish.h"
#include "home/PopupCharReward.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/StageFixture.h"

namespace stylora {
namespace {

using test::StageFixture;

class WearScreens : public StageFixture {
protected:
    // A finish view on the scene's actors with a curtain of its own.
    UIWearFinish& BuildFinishView() {
        // Created inactive, so that the backgrounds, actors, curtain and text are all in place
        // before SetActive(true) and the frame that follows.
        SceneObject* o = h.engine().CreateObject("UIWearFinish", nullptr, false);
        auto* view = o->AddComponent<UIWearFinish>();
        view->uiScreen = UIScreen::UIPKLive;
        // Seven entries, since the tests index this list by topic: idTopic must stay within 0 to
        // 6.
        for (int t = 0; t < 7; ++t) view->Backgrounds.push_back(h.engine().CreateObject("Bg" + std::to_string(t), o));
        view->playerA = h.game().playerA;
        view->playerB = h.game().playerB->GetComponent<PlayerB>();
        SceneObject* curtain = h.engine().CreateObject("Curtain", o);
        view->curtain = curtain->AddComponent<SkeletonAnimation>();
        view->curtain->data = &SkeletonLibrary::Get(h.engine()).curtain();
        view->txtNameTopic = h.engine().CreateObject("Name", o)->AddComponent<Text>();
        o->SetActive(true);
        h.Frames(1);
        return *view;
    }
    // Counts the dlgSkinB calls made while act runs and for the given seconds after it. The
    // subscription comes before act, so calls made at once count too.
    int RivalDressingsDuring(float seconds, const std::function<void()>& act) {
        int n = 0;
        struct Rival {
            int* n;
            void Wear(int, const std::string&) { ++*n; }
        } rival{&n};
        // The delegate works on the local rival and, through it, on n, so the subscription must
        // end before this function returns.
        Subscription rivalToken = DelegateManager::dlgSkinB.Add(&rival, &Rival::Wear);
        act();
        h.Seconds(seconds);
        rivalToken.Reset();
        return n;
    }
};

struct FinishCase {
    const char* name;
    ModePlay mode;
    // Rival dressings expected between 0.5 and 0.9 seconds after LoadScene; in the first 0.5
    // seconds both modes expect none.
    int redressings;
};

class WearFinishByMode : public WearScreens, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(WearFinishByMode, OpensTheLiveShowBehindItsCurtain) {
    Start();
    // Mode and topic name go into the session before the view is built, because its text and
    // background are checked as soon as it has run one frame.
    h.game().session.modeCur = GetParam().mode;
    h.game().session.nameTopic = "Fairy Tale";
    UIWearFinish& view = BuildFinishView();
    EXPECT_EQ(view.txtNameTopic->text, "Fairy Tale");
    EXPECT_TRUE(view.Backgrounds.at(static_cast<size_t>(h.game().session.idTopic))->activeSelf());

    const int dressings = RivalDressingsDuring(0.5f, [&] { view.LoadScene(); });
    EXPECT_EQ(view.curtain->state().currentName(), "Close");
    EXPECT_TRUE(h.game().isMixSkinDone);
    EXPECT_FALSE(h.game().UIPKLive->activeSelf());
    // An empty act only lets time pass: by 0.9 seconds in all, the curtain has gone from Close to
    // Open_Idle and UIPKLive has become active.
    const int later = RivalDressingsDuring(0.4f, [] {});
    EXPECT_EQ(dressings, 0);
    EXPECT_EQ(later, GetParam().redressings);
    EXPECT_EQ(view.curtain->state().currentName(), "Open_Idle");
    EXPECT_TRUE(h.game().UIPKLive->activeSelf());
    EXPECT_EQ(h.game().playerA->localScale, UIPKCloseStage::kShowScale);
    // In the duel the show keeps the rival off stage until its countdown ends.
    const bool duel = GetParam().mode == ModePlay::MainMode;
    EXPECT_EQ(h.game().playerB->localScale, duel ? Vec2(0, 0) : UIPKCloseStage::kShowScale);
    if (duel) {
        // Together with the two earlier waits this reaches 5 seconds after LoadScene, when the
        // rival must have its full show scale.
        h.Seconds(4.1f);
        EXPECT_EQ(h.game().playerB->localScale, UIPKCloseStage::kShowScale);
    }
}

INSTANTIATE_TEST_SUITE_P(ByMode, WearFinishByMode,
                         ::testing::Values(FinishCase{"Main", ModePlay::MainMode, 6},
                                           FinishCase{"Live", ModePlay::LiveMode, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Activation and two frames must leave all seven backgrounds active, not just the one of the
// duel's topic.
TEST_F(WearScreens, APlainWearScreenKeepsTheBackgroundsItsSceneGives) {
    Start();
    SceneObject* o = h.engine().CreateObject("Wear", nullptr, false);
    auto* view = o->AddComponent<UIWearClothes>();
    for (int t = 0; t < 7; ++t) view->Backgrounds.push_back(h.engine().CreateObject("Bg" + std::to_string(t), o));
    o->SetActive(true);
    h.Frames(2);
    for (SceneObject* bg : view->Backgrounds) EXPECT_TRUE(bg->activeSelf()) << bg->name();
}

TEST_F(WearScreens, TheBundleButtonShowsOnlyWithALookSetQueued) {
    PlayerData data;
    data.skins.assign(6, "");
    // Topic 2, look set 3: the popup's name and first icon are compared with the catalogue entry
    // at that same pair. The data is stored before Start so that the stage comes up with the
    // bundle queued.
    data.skinsViewBundle = {SkinOrders(2, 3)};
    StoreData(data);
    Start();
    ASSERT_TRUE(stage().viewBundle->activeSelf());
    h.Tap("UIPKCloseStage.viewBundle");
    h.Seconds(0.5f);
    EXPECT_EQ(Count("special_bundle_click"), 1);
    SceneObject* popup = PopupManager::Instance()->FindPopup(PopupType::PopupCharReward);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->activeSelf());
    auto* bundle = popup->GetComponent<PopupCharReward>();
    EXPECT_EQ(bundle->txtName->text, DataManager::Instance()->skinAssets.At(2, 3).nameTopicEditor);
    EXPECT_EQ(bundle->icons.at(0)->sprite, DataManager::Instance()->skinAssets.At(2, 3).sprSkins.at(0).sprite);
    h.TapPath("PopupCanvas/PopupManager/PopupCharReward/Root/BtnClose");
    h.Seconds(0.8f);
    EXPECT_FALSE(popup->activeSelf());
}

TEST_F(WearScreens, AnEmptyBundleQueueHidesTheBundleButton) {
    Start();
    // Every queued look set taken: the next stage offers no bundle.
    DataManager::Instance()->playerData.skinsViewBundle.clear();
    // The running stage was set up before the queue was emptied, so the scene is loaded again and
    // given three frames before the button is checked.
    h.engine().LoadScene(GameManager::kSceneName);
    h.Frames(3);
    EXPECT_FALSE(stage().viewBundle->activeSelf());
    EXPECT_TRUE(stage().btnLeft->object()->activeSelf());
}

TEST_F(WearScreens, TheSuggestionShowsTheLookSetAndClosesOnPlay) {
    StartMode(ModePlay::LiveMode, 5, false);
    h.Seconds(1.6f);
    SceneObject* popup = PopupManager::Instance()->FindPopup(PopupType::PopupSkinSuggest);
    ASSERT_NE(popup, nullptr);
    auto* suggest = popup->GetComponent<PopupSkinSuggest>();
    const SkinAsset::Skin& offered = DataManager::Instance()->skinAssets.At(5, 0);
    EXPECT_EQ(suggest->iconSkin1->sprite, offered.sprSkins.at(0).sprite);
    // The icon names count from 1 and the pieces from 0, so iconSkin3 pairs with piece 2.
    EXPECT_EQ(suggest->iconSkin3->sprite, offered.sprSkins.at(2).sprite);
    EXPECT_EQ(suggest->txtSuggest->text, suggest->contentTopics.at(5));
    h.Seconds(0.4f);
    h.TapPath("PopupCanvas/PopupManager/PopupSkinSuggest/Root/BtnPlay");
    h.Seconds(0.8f);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_TRUE(ButtonsReady()) << "the stage takes picks again";
}

}  // namespace
}  // namespace stylora
