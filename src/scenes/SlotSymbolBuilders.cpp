#include "scenes/SlotSymbolBuilders.h"

#include <string>

#include "core/GameTypes.h"
#include "duel/EffectIconSkin.h"
#include "duel/IconEffectMove.h"
#include "platform/Engine.h"
#include "platform/Sprite.h"
#include "platform/ui/Image.h"

namespace stylora::actors {
namespace {

constexpr float kSpacing = 150;
constexpr float kSymbolSize = 130;
// The reward row shows its pieces at their own size (160 px).
constexpr float kRewardSpacing = 172;
constexpr float kRewardSymbolSize = 164;

Image* Picture(Engine& e, const std::string& name, SceneObject* parent, const char* sprite, Color fallback, Vec2 at,
               Vec2 size, bool active) {
    SceneObject* o = e.CreateObject(name, parent, false);
    o->localPosition = at;
    o->sizeDelta = size;
    auto* image = o->AddComponent<Image>();
    image->sprite = sprite ? e.sprites().Find(sprite) : nullptr;
    image->color = image->sprite ? Color::White() : fallback;
    o->SetActive(active);
    return image;
}

}  // namespace

std::vector<EffectIconSkin*> BuildSlotSymbols(Engine& e, SceneObject* parent, Vec2 at, bool isReward) {
    SceneObject* row = e.CreateObject(isReward ? "RewardSymbols" : "SlotSymbols", parent);
    row->localPosition = at;
    std::vector<EffectIconSkin*> symbols;
    for (int id = 1; id <= 6; ++id) {
        const std::string slot(SkinName(static_cast<Skin>(id)));
        SceneObject* o = e.CreateObject("Symbol" + slot, row, false);
        const float size = isReward ? kRewardSymbolSize : kSymbolSize;
        o->localPosition = {(static_cast<float>(id) - 3.5f) * (isReward ? kRewardSpacing : kSpacing), 0};
        o->sizeDelta = {size, size};
        auto* symbol = o->AddComponent<EffectIconSkin>();
        symbol->id = id;
        symbol->isReward = isReward;
        symbol->imgBg = o->AddComponent<Image>();
        symbol->sprCur = e.sprites().Find("ui/button_green");
        symbol->sprPassed = e.sprites().Find("ui/button");
        symbol->imgBg->sprite = e.sprites().Find("ui/panel");
        symbol->imgBg->color = symbol->imgBg->sprite ? Color::White() : Color::Rgba(0xffe3f1ff);
        symbol->icon = Picture(e, "Icon", o, nullptr, Color::Rgba(0xd98cb3ff), {0, 0}, {100, 100}, true);
        symbol->icon->color.a = isReward ? 1 : 0.45f;  // a stage symbol shows its slot faintly until filled
        symbol->icon->object()->localScale = {0.8f, 0.8f};
        Image* shade = Picture(e, "Shade", o, "ui/panel", Color::Rgba(0x00000022), {0, 0}, {size, size}, false);
        shade->color = Color::Rgba(0x00000022);  // a light tint of the rounded panel
        symbol->shadown = shade->object();
        symbol->check = Picture(e, "Check", o, "ui/star", Color::Rgba(0x3cc873ff), {40, -40}, {56, 56}, false)->object();
        symbol->effect = Picture(e, "Sparkle", o, "fx/sparkle", Color::Rgba(0xfff7b0c0), {0, 0}, {200, 200}, false)->object();
        o->SetActive(true);
        symbols.push_back(symbol);
    }
    return symbols;
}

IconEffectMove* BuildFlyingIcon(Engine& e, SceneObject* parent, Vec2 at, const std::vector<EffectIconSkin*>& row) {
    Image* image = Picture(e, "FlyingIcon", parent, nullptr, Color::Rgba(0xff8cc6ff), at, {160, 160}, false);
    auto* move = image->object()->AddComponent<IconEffectMove>();
    SceneObject** slots[] = {&move->posHair, &move->posShirt, &move->posSkirt,
                             &move->posShoe, &move->posHat,   &move->posEyes};
    for (size_t i = 0; i < 6 && i < row.size(); ++i) *slots[i] = row[i]->object();
    // Creation runs on first activation: save the start now, while hidden.
    move->startPosition = image->object()->WorldPosition();
    return move;
}

}  // namespace stylora::actors
