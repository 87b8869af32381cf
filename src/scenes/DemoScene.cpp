/*
 * Puts together the demo screen around one DemoCounter: title, logo, clock, button and badge
 * become children of the counter's object, and the ones it drives are stored in its fields. The
 * object is inactive during this and is activated last, which lets the counter start with all its
 * fields set.
 */
#include "scenes/DemoScene.h"

#include "platform/Engine.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/DemoCounter.h"
#include "scenes/SceneWidgets.h"

namespace stylora {
namespace {

constexpr Color kBackground = Color::Rgba(0xffd6e8ff);
constexpr Color kClock = Color::Rgba(0x7a4b63ff);
constexpr Color kBadge = Color::Rgba(0xffc94dff), kBadgeTint = Color::Rgba(0xffe08aff);
constexpr float kLineWidth = 900;  // a text line is as tall as one and a half of its letters
constexpr Vec2 kLogoAt{0, 660}, kLogoSize{300, 300};
constexpr Vec2 kTitleAt{0, 440};
constexpr float kTitleFont = 120, kClockFont = 44, kButtonFont = 68, kBadgeFont = 56;
constexpr Vec2 kClockAt{0, 300};
constexpr Vec2 kButtonSize{600, 200}, kButtonLabelAt{0, 4};
constexpr Vec2 kBadgeAt{0, -300}, kBadgeSize{420, 140};

// For the button font of 68 this gives a box of 900 by 102. The width is the same for all lines.
Vec2 LineSize(float fontSize) { return {kLineWidth, fontSize * 1.5f}; }

}  // namespace

void BuildDemoScene(Engine& e) {
    using namespace widgets;
    SceneObject* canvas = CanvasRoot(e, "Canvas", 0);
    Picture(e, {.name = "Background", .parent = canvas, .sprite = "bg/2", .color = kBackground, .stretch = true});

    // DemoCounter uses its label, button and clock as soon as it starts, so its object has to stay
    // off until they exist.
    SceneObject* counterObject = Group(e, {.name = "Demo", .parent = canvas, .stretch = true, .active = false});
    auto* counter = counterObject->AddComponent<DemoCounter>();

    Picture(e, {.name = "Logo", .parent = counterObject, .sprite = "logo", .color = Color::Clear(), .at = kLogoAt,
                .size = kLogoSize});
    Label(e, {.name = "Title", .parent = counterObject, .text = "Stylora", .fontSize = kTitleFont,
              .color = kDeepPink, .at = kTitleAt, .size = LineSize(kTitleFont), .bold = true,
              .outline = Color::White()});
    // The clock and the button's label are created without text; the counter writes it when it
    // starts.
    counter->clock = Label(e, {.name = "Clock", .parent = counterObject, .fontSize = kClockFont, .color = kClock,
                               .at = kClockAt, .size = LineSize(kClockFont)});

    SceneObject* buttonObject = Picture(e, {.name = "DemoButton", .parent = counterObject, .sprite = "ui/button",
                                            .color = kPink, .size = kButtonSize})->object();
    // The tap animation scales this object, and the label, as its child, grows and shrinks with
    // it.
    counter->button = buttonObject->AddComponent<Button>();
    counter->label = Label(e, {.name = "Label", .parent = buttonObject, .fontSize = kButtonFont,
                               .at = kButtonLabelAt, .size = LineSize(kButtonFont), .bold = true});

    counter->badge = Picture(e, {.name = "Badge", .parent = counterObject, .sprite = "ui/panel", .color = kBadge,
                                 .tint = kBadgeTint, .at = kBadgeAt, .size = kBadgeSize})->object();
    counter->badge->AddComponent<AlphaGroup>();
    // The markup colours just the "+1"; the rest keeps the label's own colour.
    Label(e, {.name = "Text", .parent = counter->badge, .text = "<color=#d6336cff>+1</color> tap!",
              .fontSize = kBadgeFont, .size = LineSize(kBadgeFont)});
    // Hidden until the first tap, when the counter's routine shows it.
    counter->badge->SetActive(false);

    counterObject->SetActive(true);
}

}  // namespace stylora
