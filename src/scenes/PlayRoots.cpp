#include <string>

#include "audio/ButtonClick.h"
#include "core/GameManager.h"
#include "platform/Engine.h"
#include "platform/ui/Text.h"
#include "scenes/GamePlayBuilders.h"
#include "scenes/SlotSymbolBuilders.h"
#include "scenes/SceneWidgets.h"
#include "scenes/StageBuilders.h"

namespace stylora::gameplay {
namespace {

using namespace widgets;

constexpr Vec2 kTitleAt{0, 640}, kTitleSize{900, 90};
constexpr float kTitleFont = 56;
constexpr Vec2 kExitAt{-400, 820}, kSettingsAt{400, 820};
constexpr Vec2 kRoundButtonSize{150, 150}, kIconSize{90, 90};
constexpr Vec2 kRewardSymbolsAt{0, 500};

SceneObject* Root(Engine& e, SceneObject* canvas, UIScreen screen) {
    return Group(e, {.name = std::string(UIScreenName(screen)), .parent = canvas, .stretch = true, .active = false});
}

SceneObject* EmptyRoot(Engine& e, SceneObject* canvas, UIScreen screen) {
    SceneObject* root = Root(e, canvas, screen);
    Label(e, {.name = "Title", .parent = root, .text = std::string(UIScreenName(screen)), .fontSize = kTitleFont,
              .color = kInk, .at = kTitleAt, .size = kTitleSize});
    return root;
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
    OnPress(RoundButton(e, root, "BtnExit", kExitAt, "ui/icon_exit"), [] {
        if (GameManager* game = GameManager::Instance()) game->PopupExit();
    });
    OnPress(RoundButton(e, root, "BtnSetting", kSettingsAt, "ui/icon_settings"), [] {
        if (GameManager* game = GameManager::Instance()) game->PopupSetting();
    });
}

}  // namespace

void BuildPlayRoots(Engine& e, SceneObject* canvas, GameManager& game) {
    game.UIPK = EmptyRoot(e, canvas, UIScreen::UIPK);
    game.UIWearClothesMain = Root(e, canvas, UIScreen::UIWearClothesMain);
    BuildStageMain(e, game.UIWearClothesMain, game.playerA, game.playerB);
    AddStageButtons(e, game.UIWearClothesMain);
    game.UIWearClothes = Root(e, canvas, UIScreen::UIWearClothes);
    BuildStageLive(e, game.UIWearClothes, game.playerA, game.playerB);
    AddStageButtons(e, game.UIWearClothes);
    game.UIPKLiveMain = EmptyRoot(e, canvas, UIScreen::UIPKLiveMain);
    game.UIPKLive = EmptyRoot(e, canvas, UIScreen::UIPKLive);
    game.UIWinReward = EmptyRoot(e, canvas, UIScreen::UIWinReward);
    actors::BuildSlotSymbols(e, game.UIWinReward, kRewardSymbolsAt, true);
}

}  // namespace stylora::gameplay
