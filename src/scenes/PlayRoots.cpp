#include <string>

#include "audio/ButtonClick.h"
#include "core/GameManager.h"
#include "duel/UIPKCloseStage.h"
#include "nativeads/NativeAdsUnitBase.h"
#include "platform/Engine.h"
#include "platform/ui/Text.h"
#include "scenes/GamePlayBuilders.h"
#include "scenes/LiveBuilders.h"
#include "scenes/NativeUnit.h"
#include "scenes/SceneWidgets.h"
#include "scenes/StageBuilders.h"

namespace stylora::gameplay {
namespace {

using namespace widgets;

constexpr Vec2 kExitAt{-400, 820}, kSettingsAt{400, 820};
constexpr Vec2 kRoundButtonSize{150, 150}, kIconSize{90, 90};
// The stage's native slot: a card in the gap between the two girls, clear of
// the slot symbols above and the item buttons below.
constexpr Vec2 kStageNativeAt{0, 70}, kStageNativeSize{270, 450};

// The object's name comes from the enum value, so root and screen cannot drift apart in naming.
SceneObject* Root(Engine& e, SceneObject* canvas, UIScreen screen) {
    return Group(e, {.name = std::string(UIScreenName(screen)), .parent = canvas, .stretch = true, .active = false});
}

ButtonClick* RoundButton(Engine& e, SceneObject* root, const char* name, Vec2 at, const char* icon) {
    ButtonClick* button = PressButton(
        e, {.name = name, .parent = root, .sprite = "ui/button_round", .color = kPink, .at = at, .size = kRoundButtonSize});
    Picture(e, {.name = "Icon", .parent = button->object(), .sprite = icon, .size = kIconSize});
    return button;
}

// The dress-up stages can be left for home through the exit popup, and the
// settings are at hand there too.
void AddStageButtons(Engine& e, SceneObject* root) {
    OnPress(PressedByBackKey(RoundButton(e, root, "BtnExit", kExitAt, "ui/icon_exit")), [] {
        if (GameManager* game = GameManager::Instance()) game->PopupExit();
    });
    OnPress(RoundButton(e, root, "BtnSetting", kSettingsAt, "ui/icon_settings"), [] {
        if (GameManager* game = GameManager::Instance()) game->PopupSetting();
    });
}

void AddNativeSlot(Engine& e, SceneObject* root, UIPKCloseStage* stage) {
    stage->nativeAds = NativeUnit(e, {.parent = root, .at = kStageNativeAt, .size = kStageNativeSize});
}

}  // namespace

void BuildPlayRoots(Engine& e, SceneObject* canvas, GameManager& game) {
    game.UIPK = Root(e, canvas, UIScreen::UIPK);
    BuildTopicChoice(e, game.UIPK, game);
    game.UIWearClothesMain = Root(e, canvas, UIScreen::UIWearClothesMain);
    // The stage is an argument, so it is built completely before the ad slot joins the same root.
    // playerA and playerB are read from game here and must be set before BuildPlayRoots is called.
    AddNativeSlot(e, game.UIWearClothesMain, BuildStageMain(e, game.UIWearClothesMain, game.playerA, game.playerB));
    AddStageButtons(e, game.UIWearClothesMain);
    game.UIWearClothes = Root(e, canvas, UIScreen::UIWearClothes);
    AddNativeSlot(e, game.UIWearClothes, BuildStageLive(e, game.UIWearClothes, game.playerA, game.playerB));
    AddStageButtons(e, game.UIWearClothes);
    game.UIPKLiveMain = Root(e, canvas, UIScreen::UIPKLiveMain);
    // One builder serves both live screens, so the enum value passed must belong to the root
    // beside it.
    BuildLiveShow(e, game.UIPKLiveMain, game, UIScreen::UIPKLiveMain);
    game.UIPKLive = Root(e, canvas, UIScreen::UIPKLive);
    BuildLiveShow(e, game.UIPKLive, game, UIScreen::UIPKLive);
    game.UIWinReward = Root(e, canvas, UIScreen::UIWinReward);
    BuildWinReward(e, game.UIWinReward);
}

}  // namespace stylora::gameplay
