// The look-set suggestion the dress-up stage opens (its bundle popup is
// CharRewardPopupTemplate.cpp).
#include <string>

#include "audio/ButtonClick.h"
#include "core/PopupInit.h"
#include "duel/PopupSkinSuggest.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/PopupFrame.h"
#include "scenes/SceneWidgets.h"
#include "scenes/StageBuilders.h"

namespace stylora {
namespace {

using namespace widgets;

// The look-set suggestion.
constexpr Vec2 kSuggestPanelSize{900, 1000};
// The look's name on the white panel above the topic card, never on the card's dark art.
constexpr Vec2 kTxtTopicAt{0, 430}, kTxtTopicSize{760, 90};
// The boxes are centred on their positions with y growing upward. The card covers y 110 to 370 and
// the topic name 385 to 475, so 15 units separate them; a taller card would run into the name.
constexpr Vec2 kBgTopicAt{0, 240}, kBgTopicSize{720, 260};
constexpr Vec2 kTxtSuggestAt{0, 45}, kTxtSuggestSize{820, 70};
constexpr float kTopicFont = 64, kSuggestFont = 44;
// Pictures 200 wide set 260 apart leave gaps of 60. The row of three runs from x -360 to 360,
// inside the panel's half width of 450.
constexpr float kSuggestIconsY = -160, kSuggestIconSpacing = 260;
constexpr Vec2 kSuggestIconSize{200, 200};
constexpr Vec2 kPlayAt{0, -400}, kPlaySize{460, 150};
constexpr float kPlayFont = 56;
constexpr Color kBgTopic = Color::Rgba(0xffc1dcff), kPlay = Color::Rgba(0x66bb6aff);

// The PopupSkinSuggest component sits on the frame's own object, while its widgets hang under the
// frame's panel. The object is what goes back to the template's caller, not the panel.
SceneObject* BuildSkinSuggest(Engine& e, SceneObject* parent) {
    PopupInit* init = gameplay::PopupFrame(e, parent, "PopupSkinSuggest", kSuggestPanelSize);
    SceneObject* panel = init->root;
    auto* popup = init->object()->AddComponent<PopupSkinSuggest>();
    popup->imgBgTopic = Picture(e, {.name = "BgTopic", .parent = panel, .color = kBgTopic, .at = kBgTopicAt,
                                    .size = kBgTopicSize});
    popup->txtTopic = Label(e, {.name = "TxtTopic", .parent = panel, .fontSize = kTopicFont, .color = kDeepPink,
                                .at = kTxtTopicAt, .size = kTxtTopicSize, .bold = true});
    popup->txtSuggest = Label(e, {.name = "TxtSuggest", .parent = panel, .fontSize = kSuggestFont, .color = kInk,
                                  .at = kTxtSuggestAt, .size = kTxtSuggestSize});
    // The popup keeps its three icons in separate fields, so the array holds the addresses of
    // those fields and the loop writes through them. Taking i - 1 centres the row: x is -260, 0
    // and 260.
    Image** icons[] = {&popup->iconSkin1, &popup->iconSkin2, &popup->iconSkin3};
    for (int i = 0; i < 3; ++i)
        *icons[i] = Picture(e, {.name = "IconSkin" + std::to_string(i + 1), .parent = panel, .color = kPink,
                                .at = {kSuggestIconSpacing * static_cast<float>(i - 1), kSuggestIconsY},
                                .size = kSuggestIconSize});
    popup->btnPlay = PressButton(e, {.name = "BtnPlay", .parent = panel, .sprite = "ui/button_green", .color = kPlay,
                                     .at = kPlayAt, .size = kPlaySize, .caption = "Play", .captionSize = kPlayFont});
    // The play button's own press runs inside ExitDialog.
    popup->btnPlay->object()->GetComponent<Button>()->AddListener([p = Handle<PopupSkinSuggest>(popup)] {
        // The listener holds a handle, not the raw pointer, and does nothing when the handle no
        // longer yields a popup.
        if (auto* target = p.Get()) target->ExitDialog();
    });
    // The order is the topic order: entry 5 speaks of the festival and entry 6 of a character, as
    // bubbles 5 and 6 are Festival and Cosplay. Keep one line per topic when adding or moving
    // topics.
    popup->contentTopics = {"A night out calls for sparkle!",     "Sun, sand and a splash of colour!",
                            "Dress to dance all night long!",     "Smart and sweet for class today!",
                            "Step into a storybook dream!",       "Bright and bold for the festival!",
                            "Become your favourite character!"};
    return init->object();
}

}  // namespace

void RegisterStagePopups(Engine& e) {
    // Registering builds nothing; the popup is made when the template is called with a parent. The
    // lambda keeps a reference to the engine, so the engine has to outlive the registration.
    e.resources().RegisterTemplate("Popups/PopupSkinSuggest", [&e](SceneObject* parent) { return BuildSkinSuggest(e, parent); });
}

}  // namespace stylora
