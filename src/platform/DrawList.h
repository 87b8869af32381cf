#pragma once
#include <vector>

#include "platform/SceneObject.h"

namespace stylora {

class Engine;

// Every active object in drawing order (world first, by sorting order, then
// each canvas group by its sorting order, hierarchy order within a group),
// with its transform to canvas units and its inherited alpha. Hit tests walk
// it backwards; the front end draws it forwards. Rebuilt into the same
// storage, so steady frames do not allocate.
class DrawList {
public:
    struct Item {
        SceneObject* object;
        Affine2 toCanvas;  // object space (pivot at 0,0) to canvas units, y up
        float alpha;
        bool world;
        bool raycastable;   // no alpha group above turned taps off
        bool interactable;  // no alpha group above made it non-interactable
        int layer;          // 0 world, 1 canvases
        int order;          // sorting order within the layer
        int sequence;       // hierarchy order
        bool clipped;       // a RectMask above limits it to `clip`
        Rect clip;          // canvas units
    };
    void Build(const Engine& engine);
    // The objects under a hidden `root` as they would draw once it shows under
    // `parent` (an item of a drawn list; null for a root of the world): each
    // object by its own active flag.
    void BuildHidden(const Item* parent, SceneObject& root);
    const std::vector<Item>& items() const { return items_; }
    // The object's rectangle (or, for world objects without one, a point) in canvas units.
    static Rect CanvasBounds(const Item& item);
    // An object's transform to canvas units as drawn, leaving out animators' poses.
    static Affine2 ToCanvas(const SceneObject& object);

private:
    struct Clip {
        bool on = false;
        Rect rect;
    };
    void Visit(SceneObject& object, const Affine2& parentToCanvas, float alpha, bool world, bool raycastable,
               bool interactable, int order, Clip clip);
    std::vector<Item> items_;
    int sequence_ = 0;
    bool hidden_ = false;  // visiting a hidden subtree: children by their own flag
};

}  // namespace stylora
