#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/ui/SpriteParts.h"

namespace stylora {

// What the world and the screen skeleton components share: the skeleton made
// from `data`, its animation state, the skin shown, and the parts to draw
// (skeleton units in the object's space; the object's scale sizes it).
class SkeletonRenderer : public Component, public SpriteParts {
public:
    SkeletonData* data = nullptr;     // shared, owned by the skeleton library
    std::string startingAnimation;    // played when the skeleton is made, if set
    bool startingLoop = true;
    std::string initialSkin;          // a skin of the data shown from the start, if set
    float timeScale = 1;
    float mixDuration = 0.15f;        // cross-fade between animations
    Color color = Color::White();

    // Null while the component has no data. The skeleton is made on first
    // use, so `data` may be set after the component was added to an active object.
    Skeleton* skeleton() {
        EnsureSkeleton();
        return skeleton_.get();
    }
    const Skeleton* skeleton() const { return skeleton_.get(); }
    AnimationState& state() {
        EnsureSkeleton();
        return state_;
    }
    // Makes the skeleton from `data` now (also done on creation). Drops any previous one.
    void Initialize();

    // Shows skin (not copied; it must outlive its use) from the setup pose and
    // applies the current animation at once.
    void SetSkin(const SkeletonSkin* skin);
    // A skin of the data by name; throws LookupError when missing.
    void SetSkin(std::string_view name);
    // The current animation pose, applied to the skeleton now.
    void ApplyNow();
    // Seconds of an animation of the data (DanceShow waits for a dance); throws LookupError.
    float AnimationDuration(std::string_view name) const;

    void CollectParts(std::vector<Part>& out) const override;

protected:
    void OnCreate() override;
    void OnUpdate(float dt) override;

private:
    void EnsureSkeleton() {
        if (data && (!skeleton_ || &skeleton_->data() != data)) Initialize();
    }
    std::unique_ptr<Skeleton> skeleton_;
    AnimationState state_;
};

}  // namespace stylora
