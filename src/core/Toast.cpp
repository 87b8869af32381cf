/*
 * Fades a short text in, holds it for 2 s and fades it out, each step started by the end of the
 * one before. ShowMessage activates the object, OnEnable starts the fade through ShowNotif,
 * OffNotif ends by deactivating the object, and OnDisable then puts the scene's text back.
 */
#include "core/Toast.h"

#include "core/GameManager.h"
#include "platform/Engine.h"
#include "platform/Tweens.h"
#include "platform/ui/Text.h"

namespace stylora {

STYLORA_FIELD_TABLE(Toast)

void Toast::OnCreate() {
    RegisterMethod("OffNotif", [this] { OffNotif(); });
    if (message) sceneText_ = message->text;
}

void Toast::OnDisable() {
    if (message) message->text = sceneText_;
}

void ShowGameToast(const std::string& text) {
    GameManager* game = GameManager::Instance();
    if (Toast* toast = game ? game->toast : nullptr) toast->ShowMessage(text);
}

void Toast::ShowMessage(const std::string& text) {
    if (!object()->activeSelf()) {
        object()->SetActive(true);  // first, so the scene's text is known before it is replaced
    } else {
        ShowNotif();
    }
    if (message) message->text = text;
}

void Toast::ShowNotif() {
    // A toast shown again while still visible starts over: the waiting OffNotif is cancelled so
    // that it cannot cut the new message short.
    CancelInvoke("OffNotif");
    engine().tweens().Kill(notif->object());
    engine().tweens().Fade(notif, 1, kFadeSeconds).OnComplete([self = Handle<Toast>(this)] {
        if (Toast* t = self.Get()) t->Invoke("OffNotif", kShowSeconds);
    });
}

void Toast::OffNotif() {
    engine().tweens().Fade(notif, 0, kFadeSeconds).OnComplete([toast = Handle<SceneObject>(object())] {
        if (SceneObject* o = toast.Get()) o->SetActive(false);
    });
}

}  // namespace stylora
