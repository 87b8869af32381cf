#include "core/GameManager.h"
#include "home/Toast.h"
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
constexpr Vec2 kToastAt{0, -620}, kToastSize{820, 150}, kToastTextSize{780, 120};
constexpr float kToastFont = 46;
constexpr Vec2 kGlowAt{0, -200}, kGlowSize{700, 700};
constexpr Color kGlow = Color::Rgba(0xfff2a8cc);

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

SceneObject* ToastObject(Engine& e, SceneObject* canvas) {
    SceneObject* toast = Group(e, {.name = "Toast", .parent = canvas, .at = kToastAt, .size = kToastSize, .active = false});
    SceneObject* notif = Group(e, {.name = "Notif", .parent = toast, .stretch = true});
    auto* group = notif->AddComponent<AlphaGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    Picture(e, {.name = "Panel", .parent = notif, .sprite = "ui/toast", .color = kShade, .stretch = true});
    Label(e, {.name = "Text", .parent = notif, .text = "No video available right now", .fontSize = kToastFont,
              .size = kToastTextSize});
    toast->AddComponent<Toast>()->notif = group;
    return toast;
}

SceneObject* EffectChar(Engine& e, SceneObject* canvas) {
    return Picture(e, {.name = "EffectChar", .parent = canvas, .sprite = "fx/sparkle", .color = kGlow, .at = kGlowAt,
                       .size = kGlowSize, .active = false})
        ->object();
}

}  // namespace

void BuildOverlays(Engine& e, SceneObject* canvas, GameManager& game) {
    game.effectChar = EffectChar(e, canvas);
    game.loadingAds = LoadingCover(e, canvas);
    game.toast = ToastObject(e, canvas);
    game.NoClick = NoClick(e, canvas);
}

}  // namespace stylora::gameplay
