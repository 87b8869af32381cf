#include "core/GameManager.h"
#include "core/Toast.h"
#include "platform/Engine.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/Text.h"
#include "scenes/GamePlayBuilders.h"
#include "scenes/SceneWidgets.h"

namespace stylora::gameplay {
namespace {

using namespace widgets;

constexpr Vec2 kCoverTextSize{900, 100};
constexpr float kCoverFont = 60;
// The save toast sits higher up, so both can show at once.
constexpr Vec2 kToastAt{0, -620}, kToastSaveAt{0, -440}, kToastSize{820, 150}, kToastTextSize{780, 120};
constexpr float kToastFont = 46;
constexpr Vec2 kGlowAt{0, -200}, kGlowSize{700, 700};
// A soft glow around the player's character, faint enough to keep her in view.
constexpr float kGlowAlpha = 0.3f;
// Dividing by 255.f keeps the fractions, here about 0.95 and 0.66; an integer division would turn
// both into 0.
constexpr Color kGlow{1, 0xf2 / 255.f, 0xa8 / 255.f, kGlowAlpha};
constexpr Color kGlowTint{1, 1, 1, kGlowAlpha};

// The group has no picture, so once active it covers the canvas without changing how the game
// looks.
SceneObject* NoClick(Engine& e, SceneObject* canvas) {
    SceneObject* blocker = Group(e, {.name = "NoClick", .parent = canvas, .stretch = true, .active = false});
    blocker->AddComponent<InputBlocker>();
    return blocker;
}

SceneObject* LoadingCover(Engine& e, SceneObject* canvas) {
    SceneObject* cover = Panel(e, {.name = "LoadingAds", .parent = canvas, .color = kShade, .active = false})->object();
    Label(e, {.name = "Text", .parent = cover, .text = "Loading ad...", .fontSize = kCoverFont, .size = kCoverTextSize});
    return cover;
}

struct ToastPlace {
    const char* name;
    const char* text;
    Vec2 at;
};

// The Toast component sits on the outer object, while the AlphaGroup on the inner one fades panel
// and text together. Alpha starts at 0, so activating the toast shows nothing until alpha is
// raised, and with blocksRaycasts off its group lets taps through. At 150 high, the two toasts
// span -695 to -545 and -515 to -365, which leaves 30 between them.
SceneObject* ToastObject(Engine& e, SceneObject* canvas, const ToastPlace& place) {
    SceneObject* toast = Group(e, {.name = place.name, .parent = canvas, .at = place.at, .size = kToastSize, .active = false});
    SceneObject* notif = Group(e, {.name = "Notif", .parent = toast, .stretch = true});
    auto* group = notif->AddComponent<AlphaGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    Picture(e, {.name = "Panel", .parent = notif, .sprite = "ui/toast", .color = kShade, .stretch = true});
    Text* message = Label(e, {.name = "Text", .parent = notif, .text = place.text, .fontSize = kToastFont,
                              .size = kToastTextSize});
    auto* component = toast->AddComponent<Toast>();
    component->notif = group;
    component->message = message;
    return toast;
}

SceneObject* EffectChar(Engine& e, SceneObject* canvas) {
    return Picture(e, {.name = "EffectChar", .parent = canvas, .sprite = "fx/sparkle", .color = kGlow, .tint = kGlowTint,
                       .at = kGlowAt, .size = kGlowSize, .active = false})
        ->object();
}

}  // namespace

void BuildOverlays(Engine& e, SceneObject* canvas, GameManager& game) {
    game.effectChar = EffectChar(e, canvas);
    game.loadingAds = LoadingCover(e, canvas);
    game.toast = ToastObject(e, canvas, {"Toast", "No video available right now", kToastAt})->GetComponent<Toast>();
    game.toastSave = ToastObject(e, canvas, {"ToastSave", "Your progress could not be saved", kToastSaveAt});
    game.NoClick = NoClick(e, canvas);
}

}  // namespace stylora::gameplay
