/*
 * Flattens the scene's object trees into one list for drawing and hit tests. Visit goes from
 * parent to child, handing down transform, alpha, tap flags, sorting order and clip, and stores
 * one item per object. Build starts it at the engine's roots and then sorts; BuildHidden starts it
 * at one subtree and keeps hierarchy order. ToCanvas finds a single transform through the same
 * StepToCanvas, so both place canvases alike.
 */
#include "platform/DrawList.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/AnimatorPose.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/MotionFade.h"
#include "platform/ui/RectMask.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/SpriteRenderer.h"

namespace stylora {

namespace {

// Puts the main camera's position at the canvas centre: with s = 100 and the camera at x = 2,
// world x 3 lands 100 units right of centre.
Affine2 WorldToCanvas() {
    Affine2 worldToCanvas;
    if (Camera* cam = Camera::main()) {
        float s = cam->CanvasUnitsPerWorldUnit();
        Vec2 c = cam->object()->WorldPosition();
        worldToCanvas = {s, 0, 0, s, kCanvasWidth / 2 - c.x * s, kCanvasHeight / 2 - c.y * s};
    }
    return worldToCanvas;
}

// One object's transform to canvas units from its parent's; `world` turns false below the first canvas.
Affine2 StepToCanvas(const SceneObject& object, const Affine2& parentToCanvas, bool& world) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    if (canvas && canvas->enabled() && (world || canvas->overrideSorting)) {
        // Read before `world` is cleared: only the outermost enabled canvas drops its parent's
        // transform and its own position. A nested one falls through to the ordinary matrix.
        const bool root = world;
        world = false;
        if (root) {  // a canvas root covers the screen
            Vec2 s = object.localScale;
            return {s.x, 0, 0, s.y, kCanvasWidth / 2, kCanvasHeight / 2};
        }
    }
    return parentToCanvas * object.LocalMatrix();
}

// Climbs to the root first, because whether a canvas is a root depends on those above it.
Affine2 ToCanvasOf(const SceneObject& object, bool& world) {
    if (!object.parent()) {
        world = true;
        return StepToCanvas(object, WorldToCanvas(), world);
    }
    const Affine2 parent = ToCanvasOf(*object.parent(), world);
    return StepToCanvas(object, parent, world);
}

}  // namespace

Affine2 DrawList::ToCanvas(const SceneObject& object) {
    bool world = true;
    return ToCanvasOf(object, world);
}

void DrawList::Build(const Engine& engine) {
    items_.clear();
    sequence_ = 0;
    hidden_ = false;
    const Affine2 worldToCanvas = WorldToCanvas();
    auto visitRoots = [&](const std::vector<std::unique_ptr<SceneObject>>& roots) {
        for (auto& root : roots)
            if (root->activeInHierarchy()) Visit(*root, worldToCanvas, 1, true, true, true, 0, {});
    };
    // Persistent roots are numbered first, so at equal layer and order they draw beneath the
    // scene's.
    visitRoots(engine.persistentRoots());
    visitRoots(engine.sceneRoots());
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
}

// `parent` must come from another list: clearing items_ ends this list's own items before it is
// read.
void DrawList::BuildHidden(const Item* parent, SceneObject& root) {
    items_.clear();
    sequence_ = 0;
    hidden_ = true;
    if (!parent) return Visit(root, WorldToCanvas(), 1, true, true, true, 0, {});
    Visit(root, parent->toCanvas, parent->alpha, parent->world, parent->raycastable, parent->interactable, parent->order,
          {parent->clipped, parent->clip});
}

void DrawList::Visit(SceneObject& object, const Affine2& parentToCanvas, float alpha, bool world, bool raycastable,
                     bool interactable, int order, Clip clip) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    // Must come before StepToCanvas, which clears `world` and would hide that this canvas is a
    // root.
    if (canvas && canvas->enabled() && (world || canvas->overrideSorting)) order = canvas->sortingOrder;
    Affine2 toCanvas = StepToCanvas(object, parentToCanvas, world);
    if (auto* animator = object.GetComponent<Animator>(); animator && animator->isActiveAndEnabled()) {
        AnimatorPose pose = PoseOf(*animator);
        toCanvas = toCanvas * pose.transform;
        alpha *= pose.alpha;
    }
    if (world) {
        if (auto* sr = object.GetComponent<SpriteRenderer>()) order = sr->sortingOrder;
        else if (auto* skeleton = object.GetComponent<SkeletonAnimation>()) order = skeleton->sortingOrder;
    }
    if (auto* fade = object.GetComponent<MotionFade>(); fade && fade->enabled()) alpha *= fade->alpha;
    if (auto* group = object.GetComponent<AlphaGroup>(); group && group->enabled()) {
        alpha *= group->alpha;
        raycastable = raycastable && group->blocksRaycasts;
        interactable = interactable && group->interactable;
    }
    items_.push_back({&object, toCanvas, alpha, world, raycastable, interactable, world ? 0 : 1, order, sequence_++,
                      clip.on, clip.rect});
    // The mask's own item keeps the clip from above; only its children get the narrowed one.
    if (auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
        Rect own = CanvasBounds(items_.back());
        if (clip.on) own = Intersect(own, clip.rect);
        clip = {true, own};
    }
    for (size_t i = 0; i < object.children().size(); ++i) {
        SceneObject& child = *object.children()[i];
        // Under an inactive root activeInHierarchy is false throughout, hence the object's own
        // flag.
        if (hidden_ ? child.activeSelf() : child.activeInHierarchy()) Visit(child, toCanvas, alpha, world, raycastable, interactable, order, clip);
    }
}

// Boxes all four transformed corners, since rotation can make any of them the extreme. A 100 by 40
// object with a centred pivot, turned by 90 degrees, gives a box 40 wide and 100 high.
Rect DrawList::CanvasBounds(const Item& item) {
    Vec2 size = item.object->RectSize();
    Vec2 lo = (Vec2{0, 0} - item.object->pivot) * size;
    Vec2 hi = lo + size;
    Vec2 corners[4] = {item.toCanvas.Apply(lo), item.toCanvas.Apply({hi.x, lo.y}), item.toCanvas.Apply(hi),
                       item.toCanvas.Apply({lo.x, hi.y})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (auto& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace stylora
