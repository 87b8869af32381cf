// "Popups/PopupCharReward": the special bundle, its look on a still and a
// dancing girl, the bonus dance and the video button.
#include <string>

#include "audio/ButtonClick.h"
#include "characters/CombinedSkinCustom.h"
#include "core/PopupInit.h"
#include "core/PopupManager.h"
#include "home/PopupCharReward.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/CharacterBuilders.h"
#include "scenes/GamePlayBuilders.h"
#include "scenes/PopupFrame.h"
#include "scenes/SceneWidgets.h"

namespace stylora::gameplay {
namespace {

using namespace widgets;

constexpr Vec2 kPanelSize{920, 1440};
constexpr Vec2 kTitleAt{0, 620}, kTitleSize{760, 100};
constexpr Vec2 kNameAt{0, 530}, kNameSize{760, 70};
constexpr float kTitleFont = 72, kNameFont = 52;
// The still girl on the left, the dancing one on the right with the bonus over her.
constexpr Vec2 kStillAt{-210, -250}, kDancerAt{210, -250};
// An actor at scale 90 is 900 tall on a canvas, so 46 makes each girl about 460.
constexpr float kGirlScale = 46;
constexpr Vec2 kBonusAt{210, 400}, kBonusSize{300, 90};
constexpr float kBonusFont = 44;
constexpr float kIconsY = -340, kIconSpacing = 140;
constexpr Vec2 kIconSize{120, 120};
constexpr Vec2 kBuyAt{0, -540}, kBuySize{520, 150};
constexpr Vec2 kVideoSize{90, 90};
constexpr float kBuyFont = 60;
constexpr Vec2 kCloseAt{400, 660}, kCloseSize = kCloseButtonSize;

// Creates the girl inactive and switches her on once her skeleton and skins are set, so her
// components are not enabled half filled. The false passed to AddGirl picks the canvas skeleton.
// The popup keeps the returned combiner, not the object.
CombinedSkinCustom* Girl(Engine& e, SceneObject* panel, const char* name, Vec2 at) {
    SceneObject* girl = e.CreateObject(name, panel, false);
    girl->localPosition = at;
    girl->localScale = {kGirlScale, kGirlScale};
    actors::AddGirl(e, girl, false, actors::DefaultLook("Party1"));
    girl->SetActive(true);
    return girl->GetComponent<CombinedSkinCustom>();
}

// Builds the popup below the given parent and returns its outer object. The visible pieces hang
// below init->root, while PopupCharReward sits on the object that holds PopupInit and gets its
// fields filled as the pieces are made.
SceneObject* Build(Engine& e, SceneObject* parent) {
    PopupInit* init = PopupFrame(e, parent, "PopupCharReward", kPanelSize);
    SceneObject* panel = init->root;
    auto* popup = init->object()->AddComponent<PopupCharReward>();
    Label(e, {.name = "Title", .parent = panel, .text = "Special Bundle", .fontSize = kTitleFont, .color = kDeepPink,
              .at = kTitleAt, .size = kTitleSize, .bold = true});
    popup->txtName = Label(e, {.name = "TxtName", .parent = panel, .fontSize = kNameFont, .color = kInk,
                               .at = kNameAt, .size = kNameSize});
    // Both girls start in the same default look and differ here just in name and place.
    popup->player = Girl(e, panel, "Player", kStillAt);
    popup->playDance = Girl(e, panel, "PlayDance", kDancerAt);

    popup->bonusDance = Picture(e, {.name = "BonusDance", .parent = panel, .sprite = "ui/button", .color = kPink,
                                    .at = kBonusAt, .size = kBonusSize})
                            ->object();
    // An animator's pose passes down to children, so the label below swells with its plate, by up
    // to 6 percent in a 0.8 second cycle.
    popup->bonusDance->AddComponent<Animator>()->clip = "pulse";
    popup->txtBonus = Label(e, {.name = "Text", .parent = popup->bonusDance, .fontSize = kBonusFont, .size = kBonusSize,
                                .bold = true, .outline = kDeepPink});

    // Subtracting 2.5, the middle of 0 to 5, centres the row: x runs from -350 to 350 in steps of
    // 140.
    for (int i = 0; i < 6; ++i)
        popup->icons.push_back(Picture(e, {.name = "Icon" + std::to_string(i), .parent = panel, .color = kPink,
                                           .at = {kIconSpacing * (static_cast<float>(i) - 2.5f), kIconsY},
                                           .size = kIconSize, .preserveAspect = true}));

    popup->btnBuy = PressButton(e, {.name = "BtnBuy", .parent = panel, .sprite = "ui/button_green", .color = kGreen,
                                    .at = kBuyAt, .size = kBuySize, .caption = "Get it", .captionSize = kBuyFont,
                                    .icon = "ui/video", .iconName = "Video", .iconSize = kVideoSize});
    // The video comes first; its press plays when the reward is in.
    popup->btnBuy->object()->GetComponent<Button>()->AddListener([p = Handle<PopupCharReward>(popup)] {
        // The listener holds a Handle instead of the raw pointer, so a click that comes after the
        // popup is gone finds null and does nothing.
        if (PopupCharReward* target = p.Get()) target->OnClickBuy();
    });
    popup->btnClose = PressButton(e, {.name = "BtnClose", .parent = panel, .sprite = "ui/close", .color = kDeepPink,
                                      .at = kCloseAt, .size = kCloseSize});
    PressedByBackKey(popup->btnClose);
    // The close button's own press runs inside ExitDialog.
    popup->btnClose->object()->GetComponent<Button>()->AddListener([p = Handle<PopupCharReward>(popup)] {
        if (PopupCharReward* target = p.Get()) target->ExitDialog();
    });
    return init->object();
}

}  // namespace

// Registers Build under the popup folder plus the popup's name; the popup itself is built when the
// template is called. The lambda keeps a reference to the engine, which must therefore outlive the
// registered template.
void RegisterPopupCharReward(Engine& e) {
    e.resources().RegisterTemplate(std::string(PopupManager::kFolder) + "PopupCharReward",
                                   [&e](SceneObject* parent) { return Build(e, parent); });
}

}  // namespace stylora::gameplay
