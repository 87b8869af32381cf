#include <string>

#include "audio/ButtonClick.h"
#include "core/GameManager.h"
#include "platform/Engine.h"
#include "platform/ui/Text.h"
#include "scenes/GamePlayBuilders.h"
#include "scenes/LiveBuilders.h"
#include "scenes/SceneWidgets.h"
#include "scenes/StageBuilders.h"

namespace stylora::gameplay {
namespace {

SceneObject* EmptyRoot(Engine& e, SceneObject* canvas, UIScreen screen) {
    using namespace widgets;
    SceneObject* root = Stretched(e, std::string(UIScreenName(screen)), canvas, false);
    Label(e, "Title", root, std::string(UIScreenName(screen)), 56, kInk, {0, 640}, {900, 90});
    return root;
}

// The dress-up stages can be left for home through the exit popup, and the
// settings are at hand there too.
void AddStageButtons(Engine& e, SceneObject* root) {
    using namespace widgets;
    ButtonClick* exit = PressButton(e, "BtnExit", root, "ui/button_round", kPink, {-400, 820}, {150, 150});
    Picture(e, "Icon", exit->object(), "ui/icon_exit", Color::White(), {0, 0}, {90, 90});
    OnPress(exit, [] {
        if (GameManager* game = GameManager::Instance()) game->PopupExit();
    });
    ButtonClick* settings = PressButton(e, "BtnSetting", root, "ui/button_round", kPink, {400, 820}, {150, 150});
    Picture(e, "Icon", settings->object(), "ui/icon_settings", Color::White(), {0, 0}, {90, 90});
    OnPress(settings, [] {
        if (GameManager* game = GameManager::Instance()) game->PopupSetting();
    });
}

}  // namespace

void BuildPlayRoots(Engine& e, SceneObject* canvas, GameManager& game) {
    game.UIPK = EmptyRoot(e, canvas, UIScreen::UIPK);
    game.UIWearClothesMain = widgets::Stretched(e, "UIWearClothesMain", canvas, false);
    BuildStageMain(e, game.UIWearClothesMain, game.playerA, game.playerB);
    AddStageButtons(e, game.UIWearClothesMain);
    game.UIWearClothes = widgets::Stretched(e, "UIWearClothes", canvas, false);
    BuildStageLive(e, game.UIWearClothes, game.playerA, game.playerB);
    AddStageButtons(e, game.UIWearClothes);
    game.UIPKLiveMain = widgets::Stretched(e, "UIPKLiveMain", canvas, false);
    BuildLiveShow(e, game.UIPKLiveMain, game, UIScreen::UIPKLiveMain);
    game.UIPKLive = widgets::Stretched(e, "UIPKLive", canvas, false);
    BuildLiveShow(e, game.UIPKLive, game, UIScreen::UIPKLive);
    game.UIWinReward = widgets::Stretched(e, "UIWinReward", canvas, false);
    BuildWinReward(e, game.UIWinReward, game);
}

}  // namespace stylora::gameplay
