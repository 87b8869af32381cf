/*
 * Turns pointer positions into clicks, drags and back-key presses by testing them against a
 * drawing list built from the engine. Fresh rebuilds that one shared list, while FrameList reuses
 * it within a frame, so a rebuild also changes what earlier references to it show. Press records
 * the press point, the object hit and the drag target; PointerMove and PointerUp depend on that
 * state, and Tap does press and release in a single call. Deliver then runs the handler that the
 * hit test settled on.
 */
#include "platform/Input.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Engine.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/DragTarget.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/TapCollider.h"

namespace stylora {
namespace {

bool CatchesTaps(const SceneObject& o) {
    for (auto& c : o.components()) {
        // A disabled component lets taps through, though another on the same object may still
        // catch them.
        if (!c->enabled()) continue;
        if (dynamic_cast<const Button*>(c.get()) || dynamic_cast<const InputBlocker*>(c.get()) ||
            dynamic_cast<const TapCollider*>(c.get()) || dynamic_cast<const DragTarget*>(c.get()))
            return true;
        if (auto* img = dynamic_cast<const Image*>(c.get()); img && img->raycastTarget) return true;
    }
    return false;
}

bool Inside(const DrawList::Item& item, Vec2 point) {
    // The clip is compared with the point as given, before it is made local to the object.
    if (item.clipped && !item.clip.Contains(point)) return false;
    Affine2 inv;
    if (!item.toCanvas.Invert(inv)) return false;  // scaled to 0
    Vec2 local = inv.Apply(point);
    auto* collider = item.object->GetComponent<TapCollider>();
    // A positive radius replaces the rectangle with a circle around the local origin, which is the
    // object's pivot.
    if (collider && collider->enabled() && collider->radius > 0) return local.Length() <= collider->radius;
    Vec2 size = item.object->RectSize();
    // With size 200 by 100 and pivot (0.5, 0.5), lo is (-100, -50), so x runs from -100 to 100 and
    // y from -50 to 50.
    Vec2 lo = (Vec2{0, 0} - item.object->pivot) * size;
    return local.x >= lo.x && local.x <= lo.x + size.x && local.y >= lo.y && local.y <= lo.y + size.y;
}

// Nearest enabled T on o or its ancestors; a disabled one does not end the climb.
template <typename T>
T* EnabledUp(SceneObject* o) {
    for (; o; o = o->parent())
        if (auto* c = o->GetComponent<T>(); c && c->isActiveAndEnabled()) return c;
    return nullptr;
}

bool Within(const SceneObject* o, const SceneObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

}  // namespace

const DrawList& Input::Fresh() {
    list_.Build(engine_);
    builtFrame_ = engine_.time().frameCount;
    stale_ = false;
    return list_;
}

const DrawList& Input::FrameList() {
    // Pointer events of one frame share a list, unless a Tap has marked it stale.
    if (stale_ || engine_.time().frameCount != builtFrame_) return Fresh();
    return list_;
}

Input::TapResult Input::HitTest(Vec2 point) { return HitTestIn(Fresh(), point); }

Input::TapResult Input::HitTestIn(const DrawList& list, Vec2 point) {
    auto& items = list.items();
    // Later items lie on top, so the walk runs backwards, and the first item to catch the point
    // ends it even when it leads to nothing clickable.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->raycastable || !CatchesTaps(*it->object) || !Inside(*it, point)) continue;
        SceneObject* hit = it->object;
        // The button may sit on an ancestor, so a press on a picture inside it counts. Both the
        // button and the drawn item must be interactable.
        if (auto* b = EnabledUp<Button>(hit); b && b->interactable && it->interactable) return {Outcome::Clicked, hit};
        if (auto* t = EnabledUp<TapCollider>(hit); t && t->onTap) return {Outcome::Clicked, hit};
        return {Outcome::Blocked, hit};
    }
    return {};
}

SceneObject* Input::ObjectAt(Vec2 point) {
    auto& items = Fresh().items();
    // Raycast flags are ignored here, so this also finds objects that taps pass through.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->object->RectSize().x > 0 && Inside(*it, point)) return it->object;
    return nullptr;
}

bool Input::CanvasCentre(SceneObject* object, Vec2& out) {
    if (!object || !object->activeInHierarchy()) return false;
    for (auto& item : Fresh().items()) {
        if (item.object != object) continue;
        Affine2 inv;
        // The inverse serves only as a test: an object scaled to 0 has no area, and out stays
        // untouched.
        if (!item.toCanvas.Invert(inv)) return false;
        out = DrawList::CanvasBounds(item).Center();
        return true;
    }
    return false;
}

bool Input::Shown(SceneObject* object) {
    if (!object || !object->activeInHierarchy()) return false;
    auto& items = Fresh().items();
    auto own = std::find_if(items.begin(), items.end(), [object](const DrawList::Item& i) { return i.object == object; });
    Affine2 inv;
    if (own == items.end() || own->alpha <= 0 || !own->toCanvas.Invert(inv)) return false;
    const Vec2 centre = DrawList::CanvasBounds(*own).Center();
    // Whatever is drawn after it and catches taps at its centre covers it, unless it is part of it.
    for (auto it = items.rbegin(); &*it != &*own; ++it)
        if (it->raycastable && CatchesTaps(*it->object) && Inside(*it, centre) && !Within(it->object, object))
            return false;
    return true;
}

Input::TapResult Input::Back() {
    // Gathered first: Shown() rebuilds the drawing list.
    std::vector<std::pair<SceneObject*, bool>> marked;  // top-most first, with whether it is interactable
    const auto& items = Fresh().items();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (auto* key = it->object->GetComponent<BackKey>(); key && key->enabled() && it->object->GetComponent<Button>())
            marked.emplace_back(it->object, it->interactable);
    for (auto [object, interactable] : marked) {
        if (!Shown(object)) continue;  // under a popup, or not on screen yet
        auto* button = object->GetComponent<Button>();
        // The top-most key that is shown decides: when disabled it blocks, and no key beneath it
        // gets to answer.
        if (!button->interactable || !interactable) return {Outcome::Blocked, object};
        button->Click();
        return {Outcome::Clicked, object};
    }
    return {};
}

Input::TapResult Input::Deliver(const TapResult& hit, Vec2 point) {
    if (hit.outcome == Outcome::Clicked) {
        // As the hit test chose: a disabled button above a tap collider leaves the tap to the collider.
        if (auto* b = EnabledUp<Button>(hit.hit); b && b->interactable) b->Click();
        else if (auto* t = EnabledUp<TapCollider>(hit.hit)) Engine::GuardFast(t->name(), t->onTap);
    }
    // Runs for every outcome, after the click's own handler, even when nothing was hit.
    if (onTapAnywhere) onTapAnywhere(point);
    return hit;
}

Input::TapResult Input::Tap(Vec2 point) {
    const DrawList& list = Fresh();
    Press(list, point);
    TapResult hit = HitTestIn(list, point);
    // The press state is cleared before Deliver, so the click's handler finds no press held.
    held_ = false;
    downHit_ = {};
    dragTarget_ = {};
    Deliver(hit, point);
    stale_ = true;  // what the tap changed is seen by the next press
    return hit;
}

void Input::PointerDown(Vec2 point) { Press(FrameList(), point); }

void Input::Press(const DrawList& list, Vec2 point) {
    held_ = wentDown_ = true;
    dragging_ = false;
    position_ = downAt_ = point;
    TapResult hit = HitTestIn(list, point);
    // Kept for blocked hits too, since PointerUp compares its own hit with it.
    downHit_ = hit.hit;
    DragTarget* drag = hit.hit ? EnabledUp<DragTarget>(hit.hit) : nullptr;
    dragTarget_ = drag ? drag->object() : nullptr;
    if (drag) Engine::GuardFast(drag->name(), [&] { drag->OnPointerDown(point); });
}

void Input::PointerMove(Vec2 point) {
    // Taken before position_ moves on. The first OnDrag thus gets only the latest move, not the
    // whole way from the press point.
    Vec2 delta = point - position_;
    position_ = point;
    if (!held_) return;
    // Measured from the press point, so small moves add up; once dragging has begun, coming back
    // does not undo it.
    if (!dragging_ && (point - downAt_).Length() > kDragThreshold) dragging_ = true;
    if (!dragging_) return;
    if (SceneObject* o = dragTarget_.Get())
        if (auto* drag = EnabledUp<DragTarget>(o)) Engine::GuardFast(drag->name(), [&] { drag->OnDrag(point, delta); });
}

void Input::PointerUp(Vec2 point) {
    if (!held_) return;
    held_ = false;
    position_ = point;
    // The drag target hears the release whether or not the pointer went far enough to drag.
    if (SceneObject* o = dragTarget_.Get())
        if (auto* drag = EnabledUp<DragTarget>(o)) Engine::GuardFast(drag->name(), [&] { drag->OnPointerUp(point); });
    bool wasDrag = dragging_;
    dragging_ = false;
    // Resolved after OnPointerUp has run: a pressed object that is gone by then reads as null, so
    // a hit on some other object does not count as a tap.
    SceneObject* downHit = downHit_.Get();
    downHit_ = {};
    dragTarget_ = {};
    if (wasDrag) return;
    TapResult hit = HitTestIn(FrameList(), point);
    // A tap needs the pointer to go down and up on the same target.
    if (hit.hit != downHit) hit = {Outcome::Nothing, nullptr};
    Deliver(hit, point);
}

}  // namespace stylora
