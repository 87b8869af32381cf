#include "scenes/StageParts.h"

#include <vector>
#include <string>

#include "audio/ButtonClick.h"
#include "duel/IconEffectMove.h"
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

namespace stylora::stage_parts {
namespace {

using widgets::Caption;
using widgets::Label;
using widgets::OnPress;
using widgets::Picture;
using widgets::PressButton;

using widgets::kCream;
using widgets::kInk;
using widgets::kPink;
constexpr float kViewHeight = 19.2f;  // world units the camera shows top to bottom
constexpr float kSymbolY = 690;  // above the girls' hats, below the top bar
constexpr float kButtonsY = -520;  // clear of the banner at the bottom
constexpr float kButtonX = 250;

// An item button with its picture and video badge, and the burst shown after a pick.
SceneObject* ItemButton(Engine& e, std::string_view name, SceneObject* parent, float x, Image*& icon,
                        SceneObject*& badge, SceneObject*& burst, UIPKCloseStage& stage, int side) {
    // The burst is the button's sibling: it shows while the button is faded out.
    burst = Picture(e, std::string(name) + "Burst", parent, "fx/sparkle", Color::Rgba(0xfff59dc0), {x, 0}, {520, 520})->object();
    burst->AddComponent<AlphaGroup>();
    burst->SetActive(false);
    Image* face = Picture(e, std::string(name), parent, "ui/button_round", kCream, {x, 0}, {420, 420});
    face->raycastTarget = true;
    SceneObject* o = face->object();
    o->AddComponent<AlphaGroup>();
    o->AddComponent<Button>()->AddListener([s = Handle<UIPKCloseStage>(&stage), side] {
        if (auto* st = s.Get()) st->OnClickChooseSkin(side);
    });
    icon = Picture(e, "Icon", o, "", kPink, {0, 0}, {256, 256});
    badge = Picture(e, "Video", o, "ui/video", Color::Rgba(0xff5252ff), {150, 150}, {120, 120})->object();
    badge->SetActive(false);
    return o;
}

SceneObject* FlyingCopy(Engine& e, const char* name, SceneObject* root, float x,
                        const std::vector<EffectIconSkin*>& row) {
    SceneObject* copy = actors::BuildFlyingIcon(e, root, {x, kButtonsY}, row)->object();
    copy->SetName(name);
    return copy;
}

}  // namespace

std::vector<SceneObject*> WorldBackgrounds(Engine& e, SceneObject* world) {
    std::vector<SceneObject*> backgrounds;
    for (int t = 0; t < 7; ++t) {
        SceneObject* bg = e.CreateObject("Background" + std::to_string(t), world, false);
        auto* picture = bg->AddComponent<SpriteRenderer>();
        picture->sortingOrder = -100;
        picture->sprite = e.sprites().Find("bg/" + std::to_string(t));
        // Cover the camera's view (19.2 units high) whatever the picture's pixel size.
        if (picture->sprite) {
            const float scale = kViewHeight * picture->sprite->pixelsPerUnit / static_cast<float>(picture->sprite->height);
            bg->localScale = {scale, scale};
        }
        backgrounds.push_back(bg);
    }
    return backgrounds;
}

void BuildCommon(Engine& e, SceneObject* root, UIPKCloseStage& stage) {
    // The backgrounds stand in the world behind the actors, under the stage's world root.
    stage.stageWorld = e.CreateObject(root->name() + "World", nullptr, false);
    stage.Backgrounds = WorldBackgrounds(e, stage.stageWorld);

    stage.topic = Picture(e, "Topic", root, "ui/panel", Color::Rgba(0xffffffe0), {0, 830}, {620, 120})->object();
    stage.txtNameTopic = Label(e, "TxtNameTopic", stage.topic, "", 64, kInk, {0, 0}, {600, 100});
    stage.imgTemplate = Picture(e, "Template", root, "ui/badge", Color::Rgba(0xffc94dff), {0, 730}, {360, 80})->object();
    Label(e, "Text", stage.imgTemplate, "Special look", 44, kInk, {0, 0}, {340, 70});
    stage.imgTemplate->SetActive(false);

    stage.skinSymsbols = actors::BuildSlotSymbols(e, root, {0, kSymbolY}, false);

    SceneObject* panel = e.CreateObject("Skins", root);
    panel->SetAnchoredPosition({0, kButtonsY});
    stage.skins = panel->AddComponent<AlphaGroup>();
    stage.btnLeft = ItemButton(e, "BtnLeft", panel, -kButtonX, stage.imgIconLeft, stage.videoLeft, stage.parBtnLeft,
                               stage, 0);
    stage.btnRight = ItemButton(e, "BtnRight", panel, kButtonX, stage.imgIconRight, stage.videoRight,
                                stage.parBtnRight, stage, 1);
    stage.iconEffectLeft = FlyingCopy(e, "IconEffectLeft", root, -kButtonX, stage.skinSymsbols);
    stage.iconEffectRight = FlyingCopy(e, "IconEffectRight", root, kButtonX, stage.skinSymsbols);

    stage.btnStart = PressButton(e, "BtnFinish", root, "ui/button_green", Color::Rgba(0x66bb6aff), {0, kButtonsY},
                                 {520, 170});
    stage.btnFinish = stage.btnStart->object();
    stage.btnFinish->GetComponent<Button>()->AddListener([s = Handle<UIPKCloseStage>(&stage)] {
        if (auto* st = s.Get()) st->OnClickBtn();
    });
    Caption(e, stage.btnFinish, "Finish", 72);
    stage.btnFinish->localScale = {0, 0};

    ButtonClick* bundle = PressButton(e, "ViewBundle", root, "ui/button_round", Color::Rgba(0xffd54fff), {420, 430},
                                      {170, 170});
    stage.viewBundle = bundle->object();
    OnPress(bundle, [s = Handle<UIPKCloseStage>(&stage)] {
        if (auto* st = s.Get()) st->ViewBundleOnClick();
    });
    Picture(e, "Star", stage.viewBundle, "ui/star", Color::Rgba(0xff9800ff), {0, 10}, {90, 90});
    Label(e, "Text", stage.viewBundle, "Bundle", 34, Color::White(), {0, -70}, {200, 50});

    stage.comment = Picture(e, "Comment", root, "bubble", Color::White(), {250, 250}, {460, 200})->object();
    Label(e, "Text", stage.comment, "Cute look! Keep going!", 40, kInk, {0, 10}, {420, 80});
    stage.comment->SetActive(false);
    stage.fxHeart = Picture(e, "FxHeart", root, "ui/heart", Color::Rgba(0xff4f8bff), {400, -120}, {140, 140})->object();
    stage.fxHeart->SetActive(false);
}

}  // namespace stylora::stage_parts
