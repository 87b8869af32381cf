#include "audio/EffectMouse.h"

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/ObjectPools.h"

namespace stylora {
namespace {

// Object space to canvas units, as the drawing places a canvas subtree: a
// root canvas has its origin at the screen's centre.
Affine2 ToCanvas(const SceneObject& o) {
    if (!o.parent()) return {o.localScale.x, 0, 0, o.localScale.y, kCanvasWidth / 2, kCanvasHeight / 2};
    return ToCanvas(*o.parent()) * o.LocalMatrix();
}

}  // namespace

void EffectMouse::OnEnable() {
    engine().input().onTapAnywhere = [self = Handle<EffectMouse>(this)](Vec2 point) {
        if (EffectMouse* e = self.Get()) e->OnTouch(point);
    };
}

void EffectMouse::OnDisable() { engine().input().onTapAnywhere = nullptr; }

void EffectMouse::OnTouch(Vec2 canvasPoint) {
    Affine2 fromCanvas;
    if (!ToCanvas(*object()).Invert(fromCanvas)) return;  // collapsed: nowhere to show it
    engine().pools().Spawn(kPool, object(), fromCanvas.Apply(canvasPoint));
    ++spawned_;
}

}  // namespace stylora
