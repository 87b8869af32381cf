// "Popups/PopupNewMode": the special mode's entry with a preview of the look it rewards.
#include <string>

#include "audio/ButtonClick.h"
#include "characters/CombinedSkinCustom.h"
#include "core/PopupInit.h"
#include "core/PopupManager.h"
#include "home/PopupNewMode.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/ui/Button.h"
#include "scenes/CharacterBuilders.h"
#include "scenes/GamePlayBuilders.h"
#include "scenes/PopupFrame.h"
#include "scenes/SceneWidgets.h"

namespace stylora::gameplay {
namespace {

using namespace widgets;

constexpr Vec2 kPanelSize{900, 1400};
constexpr Vec2 kTitleAt{0, 580}, kTitleSize{700, 110};
constexpr Vec2 kTopicAt{0, 480}, kTopicSize{700, 70};
constexpr float kTitleFont = 76, kTopicFont = 48;
constexpr Vec2 kGirlAt{0, -330};
constexpr float kGirlScale = 62;
constexpr Vec2 kUnlockAt{0, -440}, kUnlockSize{800, 80};
constexpr float kUnlockFont = 46;
constexpr Vec2 kPlayAt{0, -560}, kPlaySize{460, 150};
constexpr float kPlayFont = 64;
constexpr Vec2 kCloseAt{390, 640}, kCloseSize = kCloseButtonSize;

SceneObject* Build(Engine& e, SceneObject* parent) {
    PopupInit* init = PopupFrame(e, parent, "PopupNewMode", kPanelSize);
    SceneObject* panel = init->root;
    auto* popup = init->object()->AddComponent<PopupNewMode>();
    Label(e, {.name = "Title", .parent = panel, .text = "Special Mode", .fontSize = kTitleFont, .color = kDeepPink,
              .at = kTitleAt, .size = kTitleSize, .bold = true});
    Label(e, {.name = "Topic", .parent = panel, .text = "A Fairy Tale duel", .fontSize = kTopicFont, .color = kInk,
              .at = kTopicAt, .size = kTopicSize});

    SceneObject* girl = e.CreateObject("PlayerSkins", panel, false);
    girl->localPosition = kGirlAt;
    girl->localScale = {kGirlScale, kGirlScale};
    actors::AddGirl(e, girl, false, actors::DefaultLook("FairyTale1"));
    girl->SetActive(true);
    popup->playerSkins = girl->GetComponent<CombinedSkinCustom>();

    popup->txtUnlock = Label(e, {.name = "TxtUnlock", .parent = panel, .text = "Play three duels to open it",
                                 .fontSize = kUnlockFont, .color = kInk, .at = kUnlockAt, .size = kUnlockSize})
                           ->object();
    popup->btnPlay = PressButton(e, {.name = "BtnPlay", .parent = panel, .sprite = "ui/button_green", .color = kGreen,
                                     .at = kPlayAt, .size = kPlaySize, .caption = "Play", .captionSize = kPlayFont});
    popup->btnPlay->object()->GetComponent<Button>()->AddListener([p = Handle<PopupNewMode>(popup)] {
        if (PopupNewMode* target = p.Get()) target->ButtonClaim();
    });
    popup->btnX = PressButton(e, {.name = "BtnX", .parent = panel, .sprite = "ui/close", .color = kDeepPink,
                                  .at = kCloseAt, .size = kCloseSize,
                                  .onPress = [p = Handle<PopupNewMode>(popup)] {
                                      if (PopupNewMode* target = p.Get()) target->ExitDialog();
                                  }});
    PressedByBackKey(popup->btnX);
    popup->btnPlay->object()->SetActive(false);
    popup->btnX->object()->SetActive(false);
    return init->object();
}

}  // namespace

void RegisterPopupNewMode(Engine& e) {
    // The key must match the name under which the popup is requested, folder prefix included. The
    // callback keeps a reference to the engine, so the engine has to outlive the registered
    // template.
    e.resources().RegisterTemplate(std::string(PopupManager::kFolder) + "PopupNewMode",
                                   [&e](SceneObject* parent) { return Build(e, parent); });
}

}  // namespace stylora::gameplay
