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

using namespace widgets;

constexpr Vec2 kPanelSize{860, 640};
constexpr Vec2 kTitleAt{0, 190}, kTitleSize{780, 110};
constexpr Vec2 kTextAt{0, 70}, kTextSize{780, 80};
constexpr float kTitleFont = 70, kTextFont = 46, kCaptionFont = 56;
constexpr Vec2 kYesAt{-190, -170}, kNoAt{190, -170}, kButtonSize{320, 144};

SceneObject* Build(Engine& e, SceneObject* parent) {
    PopupInit* init = PopupFrame(e, parent, "PopupExit", kPanelSize);
    SceneObject* panel = init->root;
    auto* exit = init->object()->AddComponent<PopupExit>();
    Label(e, {.name = "Title", .parent = panel, .text = "Leave this game?", .fontSize = kTitleFont, .color = kDeepPink,
              .at = kTitleAt, .size = kTitleSize, .bold = true});
    Label(e, {.name = "Text", .parent = panel, .text = "Your outfit so far will be lost.", .fontSize = kTextFont,
              .color = kInk, .at = kTextAt, .size = kTextSize});

    PressButton(e, {.name = "BtnYes", .parent = panel, .sprite = "ui/button", .color = kPink, .at = kYesAt,
                    .size = kButtonSize, .caption = "Leave", .captionSize = kCaptionFont,
                    .onPress = [exit] { exit->Exit(); }});
    PressedByBackKey(PressButton(e, {.name = "BtnNo", .parent = panel, .sprite = "ui/button_green", .color = kGreen, .at = kNoAt,
                    .size = kButtonSize, .caption = "Stay", .captionSize = kCaptionFont,
                    .onPress = [init] { init->ExitDialog(); }}));
    return init->object();
}

}  // namespace

void RegisterPopupExit(Engine& e) {
    e.resources().RegisterTemplate(std::string(PopupManager::kFolder) + "PopupExit",
                                   [&e](SceneObject* parent) { return Build(e, parent); });
}

}  // namespace stylora::gameplay
