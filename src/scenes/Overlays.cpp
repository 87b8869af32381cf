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

SceneObject* NoClick(Engine& e, SceneObject* canvas) {
    SceneObject* blocker = widgets::Stretched(e, "NoClick", canvas, false);
    blocker->AddComponent<InputBlocker>();
    return blocker;
}

SceneObject* LoadingCover(Engine& e, SceneObject* canvas) {
    using namespace widgets;
    SceneObject* cover = Stretched(e, "LoadingAds", canvas, false);
    cover->AddComponent<InputBlocker>();
    cover->AddComponent<Image>()->color = kShade;
    Label(e, "Text", cover, "Loading ad...", 60, Color::White(), {0, 0}, {900, 100});
    return cover;
}

SceneObject* ToastObject(Engine& e, SceneObject* canvas, const char* name, const char* text, float y) {
    using namespace widgets;
    SceneObject* toast = e.CreateObject(name, canvas, false);
    toast->sizeDelta = {820, 150};
    toast->SetAnchoredPosition({0, y});
    SceneObject* notif = Stretched(e, "Notif", toast);
    auto* group = notif->AddComponent<AlphaGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    Picture(e, "Panel", notif, "ui/toast", kShade, {0, 0}, {0, 0})->object()->StretchToParent();
    Label(e, "Text", notif, text, 46, Color::White(), {0, 0}, {780, 120});
    toast->AddComponent<Toast>()->notif = group;
    return toast;
}

SceneObject* EffectChar(Engine& e, SceneObject* canvas) {
    Image* glow = widgets::Picture(e, "EffectChar", canvas, "fx/sparkle", Color::Rgba(0xfff2a8cc), {0, -200},
                                   {700, 700});
    glow->object()->SetActive(false);
    return glow->object();
}

}  // namespace

void BuildOverlays(Engine& e, SceneObject* canvas, GameManager& game) {
    game.effectChar = EffectChar(e, canvas);
    game.loadingAds = LoadingCover(e, canvas);
    game.toast = ToastObject(e, canvas, "Toast", "No video available right now", -620);
    // Higher up, so both can show at once.
    game.toastSave = ToastObject(e, canvas, "ToastSave", "Your progress could not be saved", -440);
    game.NoClick = NoClick(e, canvas);
}

}  // namespace stylora::gameplay
