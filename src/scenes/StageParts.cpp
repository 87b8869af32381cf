#include "scenes/StageParts.h"

#include <vector>
#include <string>

#include "audio/ButtonClick.h"
#include "duel/UIPKCloseStage.h"
#include "platform/Engine.h"
#include "platform/Sprite.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "scenes/SceneWidgets.h"
#include "scenes/SlotSymbolBuilders.h"
#include "screens/IconEffectMove.h"

namespace stylora::stage_parts {
namespace {

using namespace widgets;

constexpr float kViewHeight = 19.2f;  // world units the camera shows top to bottom
constexpr float kSymbolY = 690;  // above the girls' hats, below the top bar
// The pick buttons (grown to 1.2 on each turn) stand under the girls' shoes (about y -310) and clear of
// the banner (its top at about y -790).
constexpr float kButtonsY = -570;
constexpr float kButtonX = 250;
constexpr Vec2 kItemSize{350, 350}, kItemIconSize{230, 230}, kBurstSize{440, 440};
// The video badge on the button's top corner towards the middle, off the host girl at the right edge.
constexpr Vec2 kVideoBadgeAt{115, 115}, kVideoBadgeSize{150, 150};
constexpr Vec2 kTopicAt{0, 830}, kTopicSize{620, 120}, kTopicTextSize{600, 100};
// The special mode's label takes the topic's place (the mode hides the topic), above the slot symbols.
constexpr Vec2 kTemplateAt = kTopicAt, kTemplateSize{480, 120}, kTemplateTextSize{440, 90};
constexpr float kTopicFont = 64, kTemplateFont = 56;
constexpr Vec2 kFinishSize{520, 170};
constexpr float kFinishFont = 72;
// Far enough right to keep clear of the rival girl's face.
constexpr Vec2 kBundleAt{428, 430}, kBundleSize{170, 170};
// The caption sits inside the round button, under the star.
constexpr Vec2 kStarAt{0, 28}, kStarSize{80, 80}, kBundleTextAt{0, -42}, kBundleTextSize{140, 44};
constexpr float kBundleFont = 34;
constexpr Vec2 kCommentAt{250, 250}, kCommentSize{460, 150}, kCommentTextAt{0, 0}, kCommentTextSize{420, 110};
constexpr float kCommentFont = 40;
constexpr Vec2 kHeartAt{400, -120}, kHeartSize{140, 140};
constexpr Color kBurst = Color::Rgba(0xfff59dc0), kVideoBadge = Color::Rgba(0xff5252ff);
constexpr Color kTopic = Color::Rgba(0xffffffe0), kTemplate = Color::Rgba(0xffe08aff);
constexpr Color kFinish = Color::Rgba(0x66bb6aff), kBundle = Color::Rgba(0xffd54fff), kBundleInk = Color::Rgba(0x3d1030ff), kStar = Color::Rgba(0xff9800ff);
constexpr Color kHeart = Color::Rgba(0xff4f8bff);

// An item button with its picture and video badge, and the burst shown after a pick.
AlphaGroup* ItemButton(Engine& e, std::string_view name, SceneObject* parent, float x, Image*& icon,
                        SceneObject*& badge, SceneObject*& burst, UIPKCloseStage& stage, int side) {
    // The burst is the button's sibling: it shows while the button is faded out.
    burst = Picture(e, {.name = std::string(name) + "Burst", .parent = parent, .sprite = "fx/sparkle", .color = kBurst,
                        .at = {x, 0}, .size = kBurstSize, .active = false})
                ->object();
    burst->AddComponent<AlphaGroup>();
    SceneObject* o = Picture(e, {.name = std::string(name), .parent = parent, .sprite = "ui/button_plate",
                                 .color = kCream, .at = {x, 0}, .size = kItemSize, .raycastTarget = true})
                         ->object();
    auto* group = o->AddComponent<AlphaGroup>();
    o->AddComponent<Button>()->AddListener([s = Handle<UIPKCloseStage>(&stage), side] {
        if (auto* st = s.Get()) st->OnClickChooseSkin(side);
    });
    icon = Picture(e, {.name = "Icon", .parent = o, .color = kPink, .size = kItemIconSize});
    badge = Picture(e, {.name = "Video", .parent = o, .sprite = "ui/video", .color = kVideoBadge,
                        .at = {side == 0 ? kVideoBadgeAt.x : -kVideoBadgeAt.x, kVideoBadgeAt.y},
                        .size = kVideoBadgeSize, .active = false})
                ->object();
    return group;
}

IconEffectMove* FlyingCopy(Engine& e, const char* name, SceneObject* root, float x,
                           const std::vector<EffectIconSkin*>& row) {
    IconEffectMove* copy = actors::BuildFlyingIcon(e, root, {x, kButtonsY}, row);
    copy->object()->SetName(name);
    return copy;
}

}  // namespace

// Returns seven backgrounds, all hidden, with index t holding picture "bg/t". Choosing and showing
// one is left to the user of the list.
std::vector<SceneObject*> WorldBackgrounds(Engine& e, SceneObject* world) {
    std::vector<SceneObject*> backgrounds;
    for (int t = 0; t < 7; ++t) {
        SceneObject* bg = e.CreateObject("Background" + std::to_string(t), world, false);
        auto* picture = bg->AddComponent<SpriteRenderer>();
        picture->sortingOrder = -100;
        picture->sprite = e.sprites().Find("bg/" + std::to_string(t));
        // Cover the camera's view (19.2 units high) whatever the picture's pixel size.
        if (picture->sprite) {
            // A picture's height in world units is its pixel height divided by pixelsPerUnit, and
            // the scale stretches that to 19.2. At 100 pixels per unit, 1920 pixels give a scale
            // of 1 and 960 pixels give 2. The same factor is used for the width, so the
            // proportions hold.
            const float scale = kViewHeight * picture->sprite->pixelsPerUnit / static_cast<float>(picture->sprite->height);
            bg->localScale = {scale, scale};
        }
        // Added even when the sprite was not found, so that the indices keep matching the picture
        // numbers.
        backgrounds.push_back(bg);
    }
    return backgrounds;
}

void BuildCommon(Engine& e, SceneObject* root, UIPKCloseStage& stage) {
    // The backgrounds stand in the world behind the actors, under the stage's world root.
    stage.stageWorld = e.CreateObject(root->name() + "World", nullptr, false);
    stage.Backgrounds = WorldBackgrounds(e, stage.stageWorld);

    stage.topic = Picture(e, {.name = "Topic", .parent = root, .sprite = "ui/panel", .color = kTopic, .at = kTopicAt,
                              .size = kTopicSize})
                      ->object();
    stage.txtNameTopic = Label(e, {.name = "TxtNameTopic", .parent = stage.topic, .fontSize = kTopicFont,
                                   .color = kInk, .size = kTopicTextSize});
    stage.imgTemplate = Picture(e, {.name = "Template", .parent = root, .sprite = "ui/panel", .color = kTemplate,
                                    .at = kTemplateAt, .size = kTemplateSize, .active = false})
                            ->object();
    Label(e, {.name = "Text", .parent = stage.imgTemplate, .text = "Special look", .fontSize = kTemplateFont,
              .color = kInk, .size = kTemplateTextSize});

    stage.skinSymsbols = actors::BuildSlotSymbols(e, root, {0, kSymbolY}, false);

    SceneObject* panel = Group(e, {.name = "Skins", .parent = root, .at = {0, kButtonsY}});
    stage.skins = panel->AddComponent<AlphaGroup>();
    stage.btnLeft = ItemButton(e, "BtnLeft", panel, -kButtonX, stage.imgIconLeft, stage.videoLeft, stage.parBtnLeft,
                               stage, 0);
    stage.btnRight = ItemButton(e, "BtnRight", panel, kButtonX, stage.imgIconRight, stage.videoRight,
                                stage.parBtnRight, stage, 1);
    stage.iconEffectLeft = FlyingCopy(e, "IconEffectLeft", root, -kButtonX, stage.skinSymsbols);
    stage.iconEffectRight = FlyingCopy(e, "IconEffectRight", root, kButtonX, stage.skinSymsbols);

    // The finish button's own press runs inside OnClickBtn.
    stage.btnStart = PressButton(e, {.name = "BtnFinish", .parent = root, .sprite = "ui/button_green", .color = kFinish,
                                     .at = {0, kButtonsY}, .size = kFinishSize, .caption = "Finish",
                                     .captionSize = kFinishFont});
    stage.btnFinish = stage.btnStart->object()->GetComponent<Button>();
    stage.btnFinish->AddListener([s = Handle<UIPKCloseStage>(&stage)] {
        if (auto* st = s.Get()) st->OnClickBtn();
    });
    stage.btnFinish->object()->localScale = {0, 0};

    stage.viewBundle = PressButton(e, {.name = "ViewBundle", .parent = root, .sprite = "ui/button_round",
                                       .color = kBundle, .at = kBundleAt, .size = kBundleSize,
                                       .onPress = [s = Handle<UIPKCloseStage>(&stage)] {
                                           if (auto* st = s.Get()) st->ViewBundleOnClick();
                                       }})
                           ->object();
    Picture(e, {.name = "Star", .parent = stage.viewBundle, .sprite = "ui/star", .color = kStar, .at = kStarAt,
                .size = kStarSize});
    Label(e, {.name = "Text", .parent = stage.viewBundle, .text = "Bundle", .fontSize = kBundleFont,
              .color = Color::White(), .at = kBundleTextAt, .size = kBundleTextSize, .bold = true, .outline = kBundleInk});

    stage.comment = Picture(e, {.name = "Comment", .parent = root, .sprite = "ui/panel", .at = kCommentAt,
                                .size = kCommentSize, .active = false})
                        ->object();
    Label(e, {.name = "Text", .parent = stage.comment, .text = "Cute look! Keep going!", .fontSize = kCommentFont,
              .color = kInk, .at = kCommentTextAt, .size = kCommentTextSize});
    stage.fxHeart = Picture(e, {.name = "FxHeart", .parent = root, .sprite = "ui/heart", .color = kHeart,
                                .at = kHeartAt, .size = kHeartSize, .active = false})
                        ->object();
}

}  // namespace stylora::stage_parts
