#include "audio/ButtonClick.h"
#include "core/PopupInit.h"
#include "core/PopupManager.h"
#include "home/PopupExit.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/ui/Text.h"
#include "scenes/GamePlayBuilders.h"
#include "scenes/PopupFrame.h"
#include "scenes/SceneWidgets.h"

namespace stylora::gameplay {
namespace {

SceneObject* Build(Engine& e, SceneObject* parent) {
    using namespace widgets;
    PopupInit* init = PopupFrame(e, parent, "PopupExit", {860, 640});
    SceneObject* panel = init->root;
    auto* exit = init->object()->AddComponent<PopupExit>();
    Label(e, "Title", panel, "Leave this game?", 70, kDeepPink, {0, 190}, {780, 110})->bold = true;
    Label(e, "Text", panel, "Your outfit so far will be lost.", 46, kInk, {0, 70}, {780, 80});

    ButtonClick* yes = PressButton(e, "BtnYes", panel, "ui/button", kPink, {-190, -170}, {320, 140});
    Caption(e, yes->object(), "Leave", 56);
    OnPress(yes, [exit] { exit->Exit(); });
    ButtonClick* no = PressButton(e, "BtnNo", panel, "ui/button_green", Color::Rgba(0x5ccf8aff), {190, -170},
                                  {320, 140});
    Caption(e, no->object(), "Stay", 56);
    OnPress(no, [init] { init->ExitDialog(); });
    return init->object();
}

}  // namespace

void RegisterPopupExit(Engine& e) {
    e.resources().RegisterTemplate(std::string(PopupManager::kFolder) + "PopupExit",
                                   [&e](SceneObject* parent) { return Build(e, parent); });
}

}  // namespace stylora::gameplay
