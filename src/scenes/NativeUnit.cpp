#include "scenes/NativeUnit.h"

#include <algorithm>

#include "nativeads/NativeAdsUnitBanner.h"
#include "nativeads/NativeAdsUnitNormal.h"
#include "nativeads/NativeAdsUnitStandar.h"
#include "nativeads/VelmoraNativeAdsStatus.h"
#include "platform/Engine.h"
#include "platform/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SceneWidgets.h"

namespace stylora {
namespace {

using namespace widgets;

constexpr Color kCard = Color::Rgba(0xfffdf7f2), kBadge = Color::Rgba(0xffc94dff), kPlaceholder = Color::Rgba(0xe8dde3ff);
constexpr Color kCallToAction = Color::Rgba(0x1e88e5ff), kAdvertiser = Color::Rgba(0x7a6470ff);
constexpr float kPad = 14;
constexpr Vec2 kBadgeSize{64, 36}, kAdChoicesSize{36, 36};
constexpr float kBadgeFont = 26;
constexpr Vec2 kNoticeSize{24, 24};

// Normal leaves the switch and shares the final return, so every kind value yields a unit. Only
// the banner case reads btnPk and btnLive; for the other kinds they are ignored.
NativeAdsUnitBase* AddUnit(SceneObject* o, const NativeUnitSpec& spec) {
    switch (spec.kind) {
        case NativeUnitKind::Standard: return o->AddComponent<NativeAdsUnitStandar>();
        case NativeUnitKind::Banner: {
            auto* banner = o->AddComponent<NativeAdsUnitBanner>();
            banner->btnPk = spec.btnPk;
            banner->btnLive = spec.btnLive;
            return banner;
        }
        case NativeUnitKind::Normal: break;
    }
    return o->AddComponent<NativeAdsUnitNormal>();
}

// Positions inside the unit, from its centre.
struct Layout {
    // Every position is a centre, not a corner, which is why the layout functions keep adding or
    // subtracting half a size.
    Vec2 iconAt, iconSize, imageAt, imageSize;
    Vec2 headlineAt, headlineSize, advertiserAt, advertiserSize, ctaAt, ctaSize;
    float headlineFont, advertiserFont, ctaFont;
};

// One row over the whole height: the badge's column, icon, main image, the
// two texts, the button, and the AdChoices mark's column at the right, so a
// strip can be as low as a game's spare row.
Layout Strip(Vec2 size) {
    const float h = size.y - 2 * kPad;
    const float icon = std::min(h, size.x * 0.12f);
    const float imageW = std::min(h * 1.9f, size.x * 0.2f), ctaW = size.x * 0.22f;
    const float left = -size.x / 2 + kPad + kBadgeSize.x + kPad;
    const float ctaRight = size.x / 2 - kPad - kAdChoicesSize.x - kPad;
    const float textLeft = left + icon + kPad + imageW + kPad, textRight = ctaRight - ctaW - kPad;
    const float textW = textRight - textLeft, textX = (textLeft + textRight) / 2;
    return {.iconAt = {left + icon / 2, 0}, .iconSize = {icon, icon},
            .imageAt = {left + icon + kPad + imageW / 2, 0}, .imageSize = {imageW, h},
            .headlineAt = {textX, h * 0.22f}, .headlineSize = {textW, h * 0.56f},
            .advertiserAt = {textX, -h * 0.3f}, .advertiserSize = {textW, h * 0.4f},
            .ctaAt = {ctaRight - ctaW / 2, 0}, .ctaSize = {ctaW, std::min(h, 90.f)},
            .headlineFont = std::min(40.f, h * 0.4f), .advertiserFont = std::min(30.f, h * 0.3f),
            .ctaFont = std::min(38.f, h * 0.4f)};
}

// Main image on top, then icon and headline, the advertiser, the button.
Layout Card(Vec2 size) {
    const float w = size.x - 2 * kPad;
    // Works downwards from the badge row. For {270, 450}, top is 225 - 14 - 36 - 7 = 168, the
    // image is 125.84 high, the icon is 72, and the icon row is centred at -7.84.
    const float top = size.y / 2 - kPad - kBadgeSize.y - kPad / 2;
    const float imageH = std::min(w * 0.52f, size.y * 0.34f);
    const float icon = std::min(w * 0.3f, size.y * 0.16f);
    const float rowY = top - imageH - kPad - icon / 2;
    const float ctaH = std::min(80.f, size.y * 0.16f);
    // The 20 is half of the advertiser line's fixed height of 40, so that line starts one kPad
    // below the icon. The button is placed from the bottom edge instead: for {270, 450} the
    // advertiser ends at -97.84 and the button begins at -139. A much flatter card would bring the
    // two together.
    const float advertiserY = rowY - icon / 2 - kPad - 20;
    return {.iconAt = {-w / 2 + icon / 2, rowY}, .iconSize = {icon, icon},
            .imageAt = {0, top - imageH / 2}, .imageSize = {w, imageH},
            .headlineAt = {(icon + kPad) / 2, rowY}, .headlineSize = {w - icon - kPad, icon},
            .advertiserAt = {0, advertiserY}, .advertiserSize = {w, 40},
            .ctaAt = {0, -size.y / 2 + kPad + ctaH / 2}, .ctaSize = {w, ctaH},
            .headlineFont = std::min(34.f, icon * 0.4f), .advertiserFont = 26, .ctaFont = std::min(36.f, ctaH * 0.45f)};
}

// As on a phone, the ad is one tap target: a clear area over the whole unit
// takes every tap on it as a tap on the call to action, whose view the ad
// registers. Its parts stay registered but are not small targets of their own.
// A strip lower than a finger gets an area a finger can hit, reaching past it.
void AddTapArea(Engine& e, SceneObject* o, Text* callToAction, Vec2 size) {
    Image* area = Picture(e, {.name = "TapArea", .parent = o, .color = Color::Clear(),
                              .size = {size.x, std::max(size.y, kMinTapSide)}, .raycastTarget = true});
    area->object()->AddComponent<Button>()->AddListener([cta = Handle<Text>(callToAction)] {
        if (Text* t = cta.Get())
            if (auto* view = t->object()->GetComponent<Button>()) view->Click();
    });
}

// Centres two small marks on the badge row, between the badge at the left and AdChoices at the
// right. The overlay is 2 * 24 + 14 = 62 wide, with the marks at -19 and 19, which leaves one kPad
// between them. It stays inactive here, even when the unit itself is switched on.
void AddStatus(Engine& e, SceneObject* o, NativeAdsUnitBase& unit, Vec2 size) {
    SceneObject* overlay = Group(e, {.name = "Status", .parent = o, .at = {0, size.y / 2 - kPad - kBadgeSize.y / 2},
                                     .size = {2 * kNoticeSize.x + kPad, kNoticeSize.y}, .active = false});
    auto* status = overlay->AddComponent<VelmoraNativeAdsStatus>();
    status->impressionNotice = Picture(e, {.name = "Impression", .parent = overlay, .color = Color::Rgba(0xe53935ff),
                                           .at = {-(kNoticeSize.x + kPad) / 2, 0}, .size = kNoticeSize});
    status->ClickNotice = Picture(e, {.name = "Click", .parent = overlay, .color = Color::Rgba(0xe53935ff),
                                      .at = {(kNoticeSize.x + kPad) / 2, 0}, .size = kNoticeSize});
    unit.VelmoraNativeAdsStatus = status;
}

}  // namespace

SceneObject* AdBadge(Engine& e, SceneObject* parent, Vec2 at) {
    Image* badge = Picture(e, {.name = "AdBadge", .parent = parent, .color = kBadge, .at = at, .size = kBadgeSize});
    Label(e, {.name = "Text", .parent = badge->object(), .text = "Ad", .fontSize = kBadgeFont, .color = kInk,
              .size = kBadgeSize, .bold = true});
    return badge->object();
}

NativeAdsUnitBase* NativeUnit(Engine& e, const NativeUnitSpec& spec) {
    const Vec2 size = spec.size;
    SceneObject* o = Picture(e, {.name = spec.name, .parent = spec.parent, .sprite = "ui/panel", .color = kCard,
                                 .at = spec.at, .size = size, .active = false})->object();
    NativeAdsUnitBase* unit = AddUnit(o, spec);
    unit->refreshTimeAfterImpression = spec.refreshTimeAfterImpression;
    unit->id = spec.kind == NativeUnitKind::Banner ? 1 : 0;
    const Layout l = size.x > size.y ? Strip(size) : Card(size);

    AdBadge(e, o, {-size.x / 2 + kPad + kBadgeSize.x / 2, size.y / 2 - kPad - kBadgeSize.y / 2});
    unit->imgAdsChoise = Picture(e, {.name = "AdChoices", .parent = o, .color = Color::Clear(),
                                     .at = {size.x / 2 - kPad - kAdChoicesSize.x / 2, size.y / 2 - kPad - kAdChoicesSize.y / 2},
                                     .size = kAdChoicesSize, .preserveAspect = true});
    unit->imgAdsIcon = Picture(e, {.name = "Icon", .parent = o, .color = kPlaceholder, .at = l.iconAt, .size = l.iconSize,
                                   .preserveAspect = true});
    unit->imgAdsLogo = Picture(e, {.name = "MainImage", .parent = o, .color = kPlaceholder, .at = l.imageAt,
                                   .size = l.imageSize, .preserveAspect = true});
    unit->txtHeadline = Label(e, {.name = "Headline", .parent = o, .fontSize = l.headlineFont, .color = kInk,
                                  .at = l.headlineAt, .size = l.headlineSize, .bold = true, .align = Text::Align::Left});
    unit->txtAdsAdvertiser = Label(e, {.name = "Advertiser", .parent = o, .fontSize = l.advertiserFont, .color = kAdvertiser,
                                       .at = l.advertiserAt, .size = l.advertiserSize, .align = Text::Align::Left});
    Image* cta = Picture(e, {.name = "CallToAction", .parent = o, .sprite = "ui/button", .color = kCallToAction,
                             .tint = kCallToAction, .at = l.ctaAt, .size = l.ctaSize});
    unit->txtCallToAction = Label(e, {.name = "Text", .parent = cta->object(), .fontSize = l.ctaFont, .size = l.ctaSize,
                                      .bold = true});
    AddTapArea(e, o, unit->txtCallToAction, size);
    AddStatus(e, o, *unit, size);
    o->SetActive(spec.active);
    return unit;
}

}  // namespace stylora
