/*
 * Runs a message as a chain: the finished fade-in schedules the hide, whose finished fade-out
 * deactivates the object.
 */
#include "home/Toast.h"

#include "platform/Engine.h"
#include "platform/Tweens.h"

namespace stylora {

STYLORA_FIELD_TABLE(Toast)

void Toast::OnCreate() { RegisterMethod("OffNotif", [this] { OffNotif(); }); }

void Toast::ShowNotif() {
    // A repeated show first drops the pending hide and running fade, which could otherwise cut the
    // new message short.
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
