// "Popups/PopupTopic": a locked topic offered for this duel, for a video.
#include "audio/ButtonClick.h"
#include "characters/CombinedSkinCustom.h"
#include "core/PopupInit.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/CharacterBuilders.h"
#include "scenes/GamePlayBuilders.h"
#include "scenes/PopupFrame.h"
#include "scenes/SceneWidgets.h"
#include "topic/PopupTopic.h"

namespace stylora::gameplay {
namespace {

using namespace widgets;

constexpr Vec2 kPanelSize{900, 1240};
constexpr Vec2 kTitleAt{0, 540}, kTitleSize{760, 100};
constexpr Vec2 kTopicAt{0, 420}, kTopicSize{760, 90};
constexpr Vec2 kCardAt{-250, 170}, kCardSize{300, 300};
// The girl's origin, y -420, is the top edge of the unlock button below (-500 + 80), so moving one
// means moving the other.
constexpr Vec2 kGirlAt{170, -420};
// Character units to canvas units: one unit of the girl's own space covers 62 on the panel.
constexpr float kGirlScale = 62;
constexpr Vec2 kUnlockAt{0, -500}, kUnlockSize{560, 160};
// Reaches x 470 and y 640, 20 past the panel's edges at 450 and 620.
constexpr Vec2 kCloseAt{390, 560}, kCloseSize = kCloseButtonSize;

// Makes the popup's tree and fills the fields PopupTopic works with: the topic's label and
// picture, the girl's skins and the close button. The result is the object that carries PopupInit
// and PopupTopic, not the panel.
SceneObject* BuildPopupTopic(Engine& e, SceneObject* parent) {
    PopupInit* init = PopupFrame(e, parent, "PopupTopic", kPanelSize);
    SceneObject* panel = init->root;
    auto* popup = init->object()->AddComponent<PopupTopic>();
    Label(e, {.name = "Title", .parent = panel, .text = "Unlock this topic!", .fontSize = 64, .color = kDeepPink,
              .at = kTitleAt, .size = kTitleSize, .bold = true});
    popup->txtTopic = Label(e, {.name = "TxtTopic", .parent = panel, .fontSize = 60, .color = kInk, .at = kTopicAt,
                                .size = kTopicSize, .bold = true});
    // Neither a topic name nor a sprite is known at this point, so the label above starts empty
    // and this card starts as a plain pink square.
    popup->imgBgTopic = Picture(e, {.name = "BgTopic", .parent = panel, .color = kPink, .at = kCardAt,
                                    .size = kCardSize, .preserveAspect = true});
    // The group stays hidden until AddGirl has given it the default look, so its components are
    // complete when they first become active.
    SceneObject* girl = Group(e, {.name = "PlayerSkins", .parent = panel, .at = kGirlAt, .active = false});
    girl->localScale = {kGirlScale, kGirlScale};
    actors::AddGirl(e, girl, false, actors::DefaultLook("Beach1"));
    girl->SetActive(true);
    // Group adds no components, so this lookup depends on AddGirl having run on the same object.
    popup->playerSkins = girl->GetComponent<CombinedSkinCustom>();

    ButtonClick* unlock = PressButton(e, {.name = "BtnUnlock", .parent = panel, .sprite = "ui/button_green",
                                          .color = kGreen, .at = kUnlockAt, .size = kUnlockSize,
                                          .caption = "Unlock", .captionSize = 64, .icon = "ui/video",
                                          .iconName = "Video", .iconSize = {100, 100}});
    // The handle is resolved at each tap, so a tap does nothing once the popup is gone. OnPress
    // puts the press sequence before UnlockTopic.
    OnPress(unlock, [p = Handle<PopupTopic>(popup)] {
        if (PopupTopic* target = p.Get()) target->UnlockTopic();
    });
    popup->btnX = PressButton(e, {.name = "BtnX", .parent = panel, .sprite = "ui/close", .color = kDeepPink,
                                  .at = kCloseAt, .size = kCloseSize});
    PressedByBackKey(popup->btnX);
    // The close's own press runs inside ExitDialog.
    popup->btnX->object()->GetComponent<Button>()->AddListener([p = Handle<PopupTopic>(popup)] {
        if (PopupTopic* target = p.Get()) target->ExitDialog();
    });
    return init->object();
}

}  // namespace

void RegisterPopupTopic(Engine& e) {
    e.resources().RegisterTemplate("Popups/PopupTopic", [&e](SceneObject* parent) { return BuildPopupTopic(e, parent); });
}

}  // namespace stylora::gameplay
