/*
 * Animates a popup's panel and backdrop in and out and keeps the showing manager's statePP count
 * in step. The panel starts small and transparent; ShowDialog brings it to scaleRoot, and both
 * exits share Close. Each direction first kills the tweens on both objects.
 */
#include "core/PopupInit.h"

#include "core/PopupManager.h"
#include "platform/Engine.h"
#include "platform/Errors.h"
#include "platform/Tweens.h"

namespace stylora {

STYLORA_FIELD_TABLE(PopupInit)

AlphaGroup* PopupInit::Group(SceneObject* o) const {
    auto* group = o->GetComponent<AlphaGroup>();
    if (!group) throw LookupError("popup \"" + object()->name() + "\": \"" + o->name() + "\" has no AlphaGroup");
    return group;
}

void PopupInit::OnCreate() {
    object()->localPosition = {0, 0};
    root->localScale = {kClosedScale, kClosedScale};
    Group(root)->alpha = 0;
}

void PopupInit::ShowDialog(PopupManager* pp) {
    shadown->SetActive(true);
    object()->SetActive(true);
    Tweens& tweens = engine().tweens();
    // A close still running would fight the opening.
    tweens.Kill(shadown);
    tweens.Kill(root);
    AlphaGroup* backdrop = Group(shadown);
    // The backdrop restarts from transparent, while the panel carries on from whatever scale and
    // alpha it has now.
    backdrop->alpha = 0;
    tweens.Fade(backdrop, 1, 0.3f).SetEase(Ease::OutBack);
    tweens.Scale(root, scaleRoot, 0.3f).SetEase(Ease::OutBack);
    tweens.Fade(Group(root), 1, 0.3f).SetEase(Ease::OutBack);
    ppManager = pp;
    if (pp) ++pp->statePP;
}

void PopupInit::ExitDialog() { Close(true); }

void PopupInit::ExitDialogScale() { Close(false); }

void PopupInit::Close(bool deactivate) {
    Tweens& tweens = engine().tweens();
    tweens.Kill(shadown);
    tweens.Kill(root);
    tweens.Fade(Group(shadown), 0, 0.3f);
    // The popup is hidden when this 0.2 s scale ends, ahead of the 0.3 s fades. The handle is
    // resolved again then, because the object may have been destroyed meanwhile.
    tweens.Scale(root, kClosedScale, 0.2f).OnComplete([popup = Handle<SceneObject>(object()), deactivate] {
        SceneObject* o = popup.Get();
        if (!o) return;
        if (deactivate) o->SetActive(false);
        else o->localScale = {0, 0};
    });
    tweens.Fade(Group(root), 0, 0.3f);
    // The count drops as the close begins, not when its animation ends.
    if (PopupManager* pp = ppManager.Get(); pp && pp->statePP > 0) --pp->statePP;
}

}  // namespace stylora
