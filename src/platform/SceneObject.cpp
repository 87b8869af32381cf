/*
 * Maintains a tree of objects whose activity, transform and layout are derived through the parent
 * chain on top of each object's own values. Exactly one list owns an object, and changing parents
 * moves its unique_ptr between lists. Activity changes run component callbacks in the middle of
 * the walk; these may hide the object or add components, so the loops go by index and check the
 * flags again. Before an object is freed, its disable steps must have run.
 */
#include "platform/SceneObject.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/RoutineScheduler.h"

namespace stylora {

// Inverts the 2x2 part, then picks the translation that undoes this one. With a = d = 2 and tx =
// 4, the result has a = 0.5 and tx = -2, so 10 maps back to 3. out must be a different object,
// because tx and ty are read after out is written; on failure it is left untouched.
bool Affine2::Invert(Affine2& out) const {
    float det = Determinant();
    if (std::fabs(det) < 1e-12f) return false;
    float inv = 1 / det;
    out = {d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
}

// Scales first, then rotates, then moves. With scale (2, 1) and 90 degrees, the point (1, 0) lands
// at p + (0, 2).
Affine2 Affine2::Trs(Vec2 p, float degrees, Vec2 s) {
    if (degrees == 0) return {s.x, 0, 0, s.y, p.x, p.y};
    float r = degrees * std::numbers::pi_v<float> / 180.f;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, p.x, p.y};
}

SceneObject::SceneObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children go first, the way they were built in reverse.
    while (!children_.empty()) children_.pop_back();
#ifndef NDEBUG
    for (auto& c : components_) assert(!c->enableRan_ && "a component was freed without its disable step");
#endif
    // Left implicit, destruction would free components_ before children_, as members go in reverse
    // order of declaration.
    components_.clear();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    UpdateHierarchyActive(parentActive);
}

// Recomputes the effective flag and goes on only if it flipped. An unchanged flag ends the walk,
// since the subtree depends on the ancestors through this flag alone: hiding the parent of an
// already hidden child runs no steps for that child.
void SceneObject::UpdateHierarchyActive(bool parentActive) {
    bool now = parentActive && activeSelf_ && !destroyPending_;
    if (now == activeInHierarchy_) return;
    // Set before the callbacks, so a SetActive call made inside one compares against the new
    // state.
    activeInHierarchy_ = now;
    if (now) {
        for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
            Component* c = components_[i].get();
            if (c->destroyPending_) continue;
            if (!c->created_) {
                // Marked before the call, so a nested walk started by OnCreate does not create the
                // component twice.
                c->created_ = true;
                Engine::GuardFast(name_, [c] { c->OnCreate(); });
                if (!activeInHierarchy_) return;  // the creation step hid its own object
            }
            if (c->enabled_ && !c->enableRan_) engine_.EnableComponent(c);
        }
    } else {
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            // Done for disabled components too, as their routines may still be waiting.
            engine_.routines().StopAll(*c);
            if (c->enableRan_) engine_.DisableComponent(c, true);
        }
    }
    // A step above may have flipped this object again; children follow what it is now.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateHierarchyActive(activeInHierarchy_);
}

// Switches the subtree off without touching activeSelf_, parents before children. An inactive
// object can return at once, because its descendants are inactive as well.
void SceneObject::RunDisableSteps() {
    if (!activeInHierarchy_) return;
    activeInHierarchy_ = false;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        engine_.routines().StopAll(*c);
        if (c->enableRan_) engine_.DisableComponent(c, true);
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RunDisableSteps();
}

// Works from the leaves up and calls OnDestroy only on components that were created. Clearing
// created_ makes a repeated call harmless.
void SceneObject::RunDestroySteps() {
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RunDestroySteps();
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->created_) Engine::GuardFast(name_, [c] { c->OnDestroy(); });
        c->created_ = false;
    }
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
    c->object_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    // On an inactive object, creation waits until UpdateHierarchyActive first turns the object on.
    if (!activeInHierarchy_) return;
    raw->created_ = true;
    Engine::GuardFast(name_, [raw] { raw->OnCreate(); });
    // All three flags are read again because OnCreate may have hidden the object, disabled the
    // component, or already caused its enable step.
    if (activeInHierarchy_ && raw->enabled_ && !raw->enableRan_) engine_.EnableComponent(raw);
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == parent_) return;
    // The walk starts at the new parent itself, so an object cannot become its own parent either.
    for (SceneObject* p = parent; p; p = p->parent_)
        if (p == this) throw std::invalid_argument("cannot parent \"" + name_ + "\" under its own child");
    auto& from = engine_.OwnerList(this);
    auto it = std::find_if(from.begin(), from.end(), [this](auto& u) { return u.get() == this; });
    // Ownership is held here while the object is in no list; erasing the slot without this move
    // would delete the object.
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);
    bool persistent = persistent_;
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(self));
    } else {
        (persistent ? engine_.persistentRoots_ : engine_.sceneRoots_).push_back(std::move(self));
    }
    // Moving between two active parents leaves the flag as it was, so no enable or disable steps
    // run.
    UpdateHierarchyActive(parent ? parent->activeInHierarchy_ : true);
}

SceneObject* SceneObject::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range("\"" + name_ + "\" has no child " + std::to_string(index) + " (it has " +
                                std::to_string(childCount()) + ")");
    return children_[index].get();
}

int SceneObject::siblingIndex() const {
    auto& list = engine_.OwnerList(const_cast<SceneObject*>(this));
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

// The index is the place in the final order: moving A to 2 in A B C D gives B C A D.
void SceneObject::SetSiblingIndex(int index) {
    auto& list = engine_.OwnerList(this);
    int from = siblingIndex();
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from < 0 || from == index) return;
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
}

// Descends one name per level and takes the first match without backtracking: if two children are
// named A and only the second has a B, "A/B" gives null. An empty path gives this object. Inactive
// children are found, those awaiting destruction are not.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty() && at) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (auto& c : at->children_)
            if (c->name_ == part && !c->destroyPending_) {
                next = c.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at);
}

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

// With equal anchors the span is 0 and sizeDelta is the size itself. With anchors 0 to 1 in a
// parent 800 wide, a sizeDelta of -20 gives 780. Scale plays no part.
Vec2 SceneObject::RectSize() const {
    Vec2 parentSize = parent_ ? parent_->RectSize() : Vec2{kCanvasWidth, kCanvasHeight};
    return parentSize * (anchorMax - anchorMin) + sizeDelta;
}

// Gives the origin of anchoredPosition, measured from the parent's pivot. With both anchors at 1,
// a parent pivot of 0.5 and a parent width of 800, x is (1 - 0.5) * 800 = 400, the right edge.
Vec2 SceneObject::AnchorReference() const {
    if (!parent_) return {};
    Vec2 parentSize = parent_->RectSize();
    Vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
    return (anchor - parent_->pivot) * parentSize;
}

void SceneObject::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    // Comes last, because the reference point depends on the anchors set above.
    SetAnchoredPosition({0, 0});
}

Affine2 SceneObject::WorldMatrix() const {
    return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

void SceneObject::SetWorldPosition(Vec2 p) {
    if (!parent_) {
        localPosition = p;
        return;
    }
    Affine2 inv;
    // Under a parent collapsed to zero scale no local position would do, so the old one stays.
    if (parent_->WorldMatrix().Invert(inv)) localPosition = inv.Apply(p);
}

// Multiplies scales per axis and ignores rotation, so the result matches the world axes only while
// nothing in the chain is turned.
Vec2 SceneObject::WorldScale() const {
    Vec2 s = localScale;
    for (auto* p = parent_; p; p = p->parent_) s = s * p->localScale;
    return s;
}

}  // namespace stylora
