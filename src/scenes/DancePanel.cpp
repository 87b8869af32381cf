#include <string>

#include "audio/ButtonClick.h"
#include "core/GameManager.h"
#include "home/DanceList.h"
#include "home/DanceVideoUnlock.h"
#include "platform/Engine.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/CharacterBuilders.h"
#include "scenes/CollectionBuilders.h"
#include "scenes/SceneWidgets.h"

namespace stylora::gameplay {
namespace {

using namespace widgets;

constexpr Vec2 kToggleSize{150, 150}, kToggleIconSize{96, 96};
constexpr Vec2 kToggleCaptionAt{0, -95}, kToggleCaptionSize{220, 50};
constexpr float kToggleFont = 38;
// Low enough to sit between the home girl's face and her feet.
constexpr Vec2 kPanelSize{1000, 440};
constexpr Vec2 kTitleAt{0, 180}, kTitleSize{900, 70};
constexpr float kTitleFont = 50;
constexpr Color kTitleColor = Color::Rgba(0xb82a60ff);  // deep pink dark enough to read on the panel
constexpr float kColumnSpacing = 190;
constexpr float kDancerFeetY = -55;
constexpr float kDancerScale = 18;
constexpr float kButtonY = -140;
constexpr Vec2 kButtonSize{160, 150};
constexpr float kCaptionFont = 52;
constexpr Vec2 kBadgeAt{58, 40}, kBadgeSize{64, 64};
constexpr Color kPanelTint = Color::Rgba(0xfff4f8ff);
constexpr Color kNormal = Color::Rgba(0xff9ec4ff), kSelected = Color::Rgba(0x5ccf8aff);

}  // namespace

DanceVideoUnlock* BuildDancePanel(Engine& e, SceneObject* parent, Vec2 toggleAt, Vec2 panelAt) {
    SceneObject* root = Group(e, {.name = "DancePanel", .parent = parent, .stretch = true, .active = false});
    auto* panel = root->AddComponent<DanceVideoUnlock>();
    panel->sprSelect = e.sprites().Find("ui/button_green");
    panel->sprNormal = e.sprites().Find("ui/button");

    Image* bg = Picture(e, {.name = "Bg", .parent = root, .sprite = "ui/panel", .color = kPanelTint, .tint = kPanelTint,
                            .at = panelAt, .size = kPanelSize, .raycastTarget = true});
    panel->bg = bg->object();
    panel->bg->localScale = {1, 0};
    Label(e, {.name = "Title", .parent = panel->bg, .text = "Pick your dance", .fontSize = kTitleFont, .color = kTitleColor,
              .at = kTitleAt, .size = kTitleSize, .bold = true});

    Handle<DanceVideoUnlock> self(panel);
    for (size_t i = 0; i < dances::kPicker.size(); ++i) {
        const int id = dances::kPicker[i];
        const float x = kColumnSpacing * (static_cast<float>(i) - 2);
        SceneObject* dancer = e.CreateObject("Dancer" + std::to_string(id), panel->bg, false);
        dancer->localPosition = {x, kDancerFeetY};
        dancer->localScale = {kDancerScale, kDancerScale};
        SceneObject* girl = e.CreateObject("Skin", dancer);
        actors::AddGirl(e, girl, false, actors::DefaultLook("Party1"));
        panel->listAnims.push_back(girl->GetComponent<SkeletonGraphic>());
        dancer->SetActive(true);

        ButtonClick* press = PressButton(e, {.name = "Dance" + std::to_string(id), .parent = panel->bg, .sprite = "ui/button",
                                             .color = kNormal, .at = {x, kButtonY}, .size = kButtonSize,
                                             .caption = std::to_string(i + 1), .captionSize = kCaptionFont});
        panel->imgSelects.push_back(press->object()->GetComponent<Image>());
        OnPress(press, [self, id] {
            if (DanceVideoUnlock* p = self.Get()) p->UnlockDance(id);
        });
        if (i > 0)
            panel->iconVideos.push_back(Picture(e, {.name = "Video", .parent = press->object(), .sprite = "ui/video",
                                                    .color = kSelected, .at = kBadgeAt, .size = kBadgeSize})
                                            ->object());
    }

    ButtonClick* toggle = PressButton(e, {.name = "BtnDance", .parent = root, .sprite = "ui/button_round", .color = kPink,
                                          .at = toggleAt, .size = kToggleSize});
    Picture(e, {.name = "Icon", .parent = toggle->object(), .sprite = "ui/heart", .size = kToggleIconSize});
    Label(e, {.name = "Caption", .parent = toggle->object(), .text = "Dance", .fontSize = kToggleFont, .color = kCream,
              .at = kToggleCaptionAt, .size = kToggleCaptionSize, .bold = true, .outline = kDeepPink});
    OnPress(toggle, [self] {
        if (DanceVideoUnlock* p = self.Get()) p->MoveBg();
    });
    root->SetActive(true);
    return panel;
}

}  // namespace stylora::gameplay
