#pragma once
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Handle.h"
#include "platform/Math.h"

namespace stylora {

class Component;
class Engine;

// A 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2 operator*(const Affine2& o) const {  // this after o
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float Determinant() const { return a * d - b * c; }
    // False when the transform collapses (a scale of 0): nothing maps back.
    bool Invert(Affine2& out) const;
    static Affine2 Trs(Vec2 position, float degrees, Vec2 scale);
};

// A node of a scene: name, active flag, transform, rectangle layout, children
// and components. Objects are owned by their parent (or by the engine when
// they are roots) and freed at the end of the frame they are destroyed in.
class SceneObject final : public Tracked {
public:
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs creation, enable and disable steps of the whole subtree inside the call.
    void SetActive(bool active);
    bool destroyed() const { return destroyPending_; }

    SceneObject* parent() const { return parent_; }
    // Keeps the local transform. A null parent makes this a root of the current scene.
    void SetParent(SceneObject* parent);
    int childCount() const { return static_cast<int>(children_.size()); }
    // Throws std::out_of_range for a bad index.
    SceneObject* GetChild(int index) const;
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    // Past the last place is clamped to the last, among this object's siblings.
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    // "A/B/C" below this object; null when missing.
    SceneObject* Find(std::string_view path) const;
    // "Root/A/B": names up to the root.
    std::string Path() const;

    // Transform, in the parent's space. Canvas units (y up) for objects on a canvas.
    Vec2 localPosition{};
    float localRotation = 0;  // degrees, counter-clockwise
    Vec2 localScale{1, 1};

    // Rectangle layout (screen objects): anchors in the parent's rectangle,
    // the pivot in this one, and the size beyond the anchors' span.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{};

    Vec2 RectSize() const;
    Vec2 anchoredPosition() const { return localPosition - AnchorReference(); }
    void SetAnchoredPosition(Vec2 p) { localPosition = AnchorReference() + p; }
    // Stretches over the whole parent rectangle.
    void StretchToParent();

    Affine2 LocalMatrix() const { return Affine2::Trs(localPosition, localRotation, localScale); }
    Affine2 WorldMatrix() const;
    Vec2 WorldPosition() const { return WorldMatrix().Apply({0, 0}); }
    void SetWorldPosition(Vec2 p);
    Vec2 WorldScale() const;

    template <typename T, typename... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    T* GetComponentInChildren() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }

    ~SceneObject() override;

private:
    friend class Engine;
    SceneObject(Engine& engine, std::string name);
    void Attach(std::unique_ptr<Component> c);
    void UpdateHierarchyActive(bool parentActive);
    void RunDisableSteps();
    void RunDestroySteps();
    Vec2 AnchorReference() const;

    Engine& engine_;
    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    bool persistent_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <typename T>
T* SceneObject::GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
        if (auto* t = child->GetComponentInChildren<T>()) return t;
    return nullptr;
}

}  // namespace stylora
