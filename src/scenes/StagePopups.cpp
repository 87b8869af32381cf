// The two popups the dress-up stage opens: the look-set suggestion and the
// special bundle.
#include <string>

#include "audio/ButtonClick.h"
#include "core/PopupInit.h"
#include "duel/PopupSkinSuggest.h"
#include "home/PopupCharReward.h"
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
constexpr Vec2 kBgTopicAt{0, 300}, kBgTopicSize{760, 300};
constexpr Vec2 kTxtTopicAt{0, 420}, kTxtTopicSize{760, 90};
constexpr Vec2 kTxtSuggestAt{0, 80}, kTxtSuggestSize{820, 70};
constexpr float kTopicFont = 64, kSuggestFont = 44;
constexpr float kSuggestIconsY = -160, kSuggestIconSpacing = 260;
constexpr Vec2 kSuggestIconSize{200, 200};
constexpr Vec2 kPlayAt{0, -400}, kPlaySize{460, 150};
constexpr float kPlayFont = 56;
constexpr Color kBgTopic = Color::Rgba(0xffc1dcff), kPlay = Color::Rgba(0x66bb6aff);
// The special bundle: two rows of three pieces.
constexpr Vec2 kRewardPanelSize{920, 1100};
constexpr Vec2 kRewardTitleAt{0, 450}, kRewardTitleSize{760, 100};
constexpr Vec2 kTxtNameAt{0, 340}, kTxtNameSize{760, 80};
constexpr float kRewardTitleFont = 72, kNameFont = 56;
constexpr float kRewardIconSpacing = 270, kRewardTopRowY = 130;
constexpr Vec2 kRewardIconSize{220, 220};
constexpr Vec2 kCloseAt{380, 480}, kCloseSize{110, 110};

SceneObject* BuildSkinSuggest(Engine& e, SceneObject* parent) {
    PopupInit* init = gameplay::PopupFrame(e, parent, "PopupSkinSuggest", kSuggestPanelSize);
    SceneObject* panel = init->root;
    auto* popup = init->object()->AddComponent<PopupSkinSuggest>();
    popup->imgBgTopic = Picture(e, {.name = "BgTopic", .parent = panel, .color = kBgTopic, .at = kBgTopicAt,
                                    .size = kBgTopicSize});
    popup->txtTopic = Label(e, {.name = "TxtTopic", .parent = panel, .fontSize = kTopicFont, .color = kInk,
                                .at = kTxtTopicAt, .size = kTxtTopicSize});
    popup->txtSuggest = Label(e, {.name = "TxtSuggest", .parent = panel, .fontSize = kSuggestFont, .color = kInk,
                                  .at = kTxtSuggestAt, .size = kTxtSuggestSize});
    Image** icons[] = {&popup->iconSkin1, &popup->iconSkin2, &popup->iconSkin3};
    for (int i = 0; i < 3; ++i)
        *icons[i] = Picture(e, {.name = "IconSkin" + std::to_string(i + 1), .parent = panel, .color = kPink,
                                .at = {kSuggestIconSpacing * static_cast<float>(i - 1), kSuggestIconsY},
                                .size = kSuggestIconSize});
    popup->btnPlay = PressButton(e, {.name = "BtnPlay", .parent = panel, .sprite = "ui/button_green", .color = kPlay,
                                     .at = kPlayAt, .size = kPlaySize, .caption = "Play", .captionSize = kPlayFont});
    // The play button's own press runs inside ExitDialog.
    popup->btnPlay->object()->GetComponent<Button>()->AddListener([p = Handle<PopupSkinSuggest>(popup)] {
        if (auto* target = p.Get()) target->ExitDialog();
    });
    popup->contentTopics = {"A night out calls for sparkle!",     "Sun, sand and a splash of colour!",
                            "Dress to dance all night long!",     "Smart and sweet for class today!",
                            "Step into a storybook dream!",       "Bright and bold for the festival!",
                            "Become your favourite character!"};
    return init->object();
}

SceneObject* BuildCharReward(Engine& e, SceneObject* parent) {
    PopupInit* init = gameplay::PopupFrame(e, parent, "PopupCharReward", kRewardPanelSize);
    SceneObject* panel = init->root;
    auto* popup = init->object()->AddComponent<PopupCharReward>();
    Label(e, {.name = "Title", .parent = panel, .text = "Special Bundle", .fontSize = kRewardTitleFont, .color = kInk,
              .at = kRewardTitleAt, .size = kRewardTitleSize});
    popup->txtName = Label(e, {.name = "TxtName", .parent = panel, .fontSize = kNameFont, .color = kInk,
                               .at = kTxtNameAt, .size = kTxtNameSize});
    for (int i = 0; i < 6; ++i) {
        const float x = kRewardIconSpacing * static_cast<float>(i % 3 - 1);
        const float y = i < 3 ? kRewardTopRowY : -kRewardTopRowY;
        popup->icons.push_back(Picture(e, {.name = "Icon" + std::to_string(i), .parent = panel, .color = kPink,
                                           .at = {x, y}, .size = kRewardIconSize}));
    }
    popup->btnClose = PressButton(e, {.name = "BtnClose", .parent = panel, .sprite = "ui/close", .color = kDeepPink,
                                      .at = kCloseAt, .size = kCloseSize});
    popup->btnClose->object()->GetComponent<Button>()->AddListener([p = Handle<PopupCharReward>(popup)] {
        if (auto* target = p.Get()) target->ExitDialog();
    });
    return init->object();
}

}  // namespace

void RegisterStagePopups(Engine& e) {
    e.resources().RegisterTemplate("Popups/PopupSkinSuggest", [&e](SceneObject* parent) { return BuildSkinSuggest(e, parent); });
    e.resources().RegisterTemplate("Popups/PopupCharReward", [&e](SceneObject* parent) { return BuildCharReward(e, parent); });
}

}  // namespace stylora
