/*
 * Builds the row of six slot symbols, for the stage or for the reward screen, and the icon that
 * flies to them. BuildSlotSymbols gives each symbol its pictures, most of them hidden, and returns
 * the symbols in id order. BuildFlyingIcon relies on that order to match each symbol to its target
 * field, so the row has to be built first.
 */
#include "scenes/SlotSymbolBuilders.h"

#include <string>

#include "core/GameTypes.h"
#include "platform/Engine.h"
#include "platform/Sprite.h"
#include "platform/ui/Image.h"
#include "scenes/SceneWidgets.h"
#include "screens/EffectIconSkin.h"
#include "screens/IconEffectMove.h"

namespace stylora::actors {
namespace {

using widgets::Picture;

constexpr float kSpacing = 150;
// Leaves 20 between neighbours; the whole row is 5 * 150 + 130 = 880 wide.
constexpr float kSymbolSize = 130;
// The reward row shows its pieces at their own size (160 px).
constexpr float kRewardSpacing = 172;
// Leaves 8 between neighbours; the whole row is 5 * 172 + 164 = 1024 wide.
constexpr float kRewardSymbolSize = 164;
constexpr Vec2 kIconSize{100, 100};
constexpr float kIconScale = 0.8f;
constexpr float kFaintIcon = 0.45f;  // a stage symbol shows its slot faintly until filled
// Covers 12 to 68 right of and below the centre: 3 past the edge of a stage symbol (65), but
// inside a reward symbol (82).
constexpr Vec2 kCheckAt{40, -40}, kCheckSize{56, 56};
constexpr Vec2 kSparkleSize{200, 200};
// The current symbol's pointer stands just under its lower edge, aimed up at it.
constexpr Vec2 kPointerSize{60, 45};
constexpr float kPointerBelow = 12;  // the pointer's middle under the edge
constexpr Vec2 kFlyingIconSize{160, 160};
constexpr Color kSymbolBack = Color::Rgba(0xffe3f1ff);
constexpr Color kIcon = Color::Rgba(0xd98cb3ff);
constexpr Color kShadeTint = Color::Rgba(0x00000022);  // a light tint of the rounded panel
constexpr Color kCheck = Color::Rgba(0x3cc873ff);
constexpr Color kSparkle = Color::Rgba(0xfff7b0c0);
constexpr Color kFlyingIcon = Color::Rgba(0xff8cc6ff);

}  // namespace

std::vector<EffectIconSkin*> BuildSlotSymbols(Engine& e, SceneObject* parent, Vec2 at, bool isReward) {
    SceneObject* row = e.CreateObject(isReward ? "RewardSymbols" : "SlotSymbols", parent);
    row->localPosition = at;
    std::vector<EffectIconSkin*> symbols;
    // Ids start at 1 and are cast straight to Skin, so this range has to match that enum's values.
    for (int id = 1; id <= 6; ++id) {
        const std::string slot(SkinName(static_cast<Skin>(id)));
        SceneObject* o = e.CreateObject("Symbol" + slot, row, false);
        const float size = isReward ? kRewardSymbolSize : kSymbolSize;
        // 3.5 is the middle of ids 1 to 6, which centres the row: on the stage the symbols stand
        // at -375, -225, -75, 75, 225 and 375.
        o->localPosition = {(static_cast<float>(id) - 3.5f) * (isReward ? kRewardSpacing : kSpacing), 0};
        o->sizeDelta = {size, size};
        auto* symbol = o->AddComponent<EffectIconSkin>();
        symbol->id = id;
        symbol->isReward = isReward;
        symbol->imgBg = o->AddComponent<Image>();
        // These two sprites are only stored for the symbol's later states; it starts on the panel
        // sprite set below.
        symbol->sprCur = e.sprites().Find("ui/button_green");
        symbol->sprPassed = e.sprites().Find("ui/button");
        symbol->imgBg->sprite = e.sprites().Find("ui/panel");
        // The same fallback as in Picture, done by hand because this Image sits on the symbol's
        // own object.
        symbol->imgBg->color = symbol->imgBg->sprite ? Color::White() : kSymbolBack;
        Color icon = kIcon;
        icon.a = isReward ? 1 : kFaintIcon;
        // No sprite is given, so Picture applies .color, and with it the alpha chosen above. A
        // sprite name here would switch to the white tint and lose the faintness.
        symbol->icon = Picture(e, {.name = "Icon", .parent = o, .color = icon, .size = kIconSize});
        symbol->icon->object()->localScale = {kIconScale, kIconScale};
        // Colour and tint are both set so that the shade stays a faint dark layer whether or not
        // the panel sprite is found.
        symbol->shadown = Picture(e, {.name = "Shade", .parent = o, .sprite = "ui/panel", .color = kShadeTint,
                                      .tint = kShadeTint, .size = {size, size}, .active = false})
                              ->object();
        symbol->check = Picture(e, {.name = "Check", .parent = o, .sprite = "ui/star", .color = kCheck, .at = kCheckAt,
                                    .size = kCheckSize, .active = false})
                            ->object();
        // Only stage symbols get a pointer, so code that uses the field has to allow for reward
        // symbols. Its centre is at -65 - 12 = -77.
        if (!isReward)
            symbol->pointer = Picture(e, {.name = "Pointer", .parent = o, .sprite = "ui/pointer", .color = Color::White(),
                                          .at = {0, -size / 2 - kPointerBelow}, .size = kPointerSize, .active = false})
                                  ->object();
        symbol->effect = Picture(e, {.name = "Sparkle", .parent = o, .sprite = "fx/sparkle", .color = kSparkle,
                                     .size = kSparkleSize, .active = false})
                             ->object();
        o->SetActive(true);
        symbols.push_back(symbol);
    }
    return symbols;
}

// The row must be in the order BuildSlotSymbols returns. The parent should already be in its final
// place, because the start position is read in world space before returning.
IconEffectMove* BuildFlyingIcon(Engine& e, SceneObject* parent, Vec2 at, const std::vector<EffectIconSkin*>& row) {
    Image* image = Picture(e, {.name = "FlyingIcon", .parent = parent, .color = kFlyingIcon, .at = at,
                               .size = kFlyingIconSize, .active = false});
    auto* move = image->object()->AddComponent<IconEffectMove>();
    move->picture = image;
    // Listed in id order, 1 to 6, so that index i here and in the row mean the same slot.
    EffectIconSkin** slots[] = {&move->posHair, &move->posShirt, &move->posSkirt,
                                &move->posShoe, &move->posHat,   &move->posEyes};
    // A shorter row leaves the remaining fields as they were, and symbols past the sixth are
    // ignored.
    for (size_t i = 0; i < 6 && i < row.size(); ++i) *slots[i] = row[i];
    // Creation runs on first activation: save the start now, while hidden.
    move->startPosition = image->object()->WorldPosition();
    return move;
}

}  // namespace stylora::actors
