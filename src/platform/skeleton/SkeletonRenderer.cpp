/*
 * Ties one skeleton to its animation state and turns the resulting pose into drawable parts. The
 * skeleton is built on demand; each update then advances the state, poses the bones and slots, and
 * refreshes the world transforms. CollectParts only reads that finished pose, so changes to bones
 * show after the next transform update.
 */
#include "platform/skeleton/SkeletonRenderer.h"

#include "platform/Engine.h"
#include "platform/Errors.h"
#include "platform/Sprite.h"

namespace stylora {

void SkeletonRenderer::Initialize() {
    skeleton_.reset();
    state_.SetData(data);
    if (!data) return;
    data->BindSprites(engine().sprites());
    skeleton_ = std::make_unique<Skeleton>(*data);
    // With no mix time, an animation chosen before the first update replaces the starting one at
    // once; OnUpdate then restores mixDuration.
    state_.defaultMix = 0;
    if (!initialSkin.empty()) {
        const SkeletonSkin* skin = data->FindSkin(initialSkin);
        if (!skin) throw LookupError("skeleton " + data->name() + " has no skin " + initialSkin);
        skeleton_->SetSkin(skin);
    }
    if (!startingAnimation.empty()) state_.SetAnimation(0, startingAnimation, startingLoop);
    ApplyNow();
}

void SkeletonRenderer::SetSkin(const SkeletonSkin* skin) {
    EnsureSkeleton();
    if (!skeleton_) return;
    skeleton_->SetSkin(skin);
    // Applying the state resets bones every time but slots only after a switch, so this drops slot
    // changes made under the old skin.
    skeleton_->SetToSetupPose();
    ApplyNow();
}

void SkeletonRenderer::SetSkin(std::string_view name) {
    EnsureSkeleton();
    if (!skeleton_) return;
    const SkeletonSkin* skin = data->FindSkin(name);
    if (!skin) throw LookupError("skeleton " + data->name() + " has no skin " + std::string(name));
    SetSkin(skin);
}

void SkeletonRenderer::ApplyNow() {
    if (!skeleton_) return;
    state_.Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

float SkeletonRenderer::AnimationDuration(std::string_view name) const {
    if (!data) throw LookupError("skeleton component " + this->name() + " has no data");
    return data->GetAnimation(name).duration();
}

void SkeletonRenderer::OnCreate() { EnsureSkeleton(); }

void SkeletonRenderer::OnUpdate(float dt) {
    EnsureSkeleton();
    if (!skeleton_) return;
    // Copied every update, so this component's fields override values set directly on the state.
    state_.defaultMix = mixDuration;
    state_.timeScale = timeScale;
    state_.Update(dt);
    ApplyNow();
}

void SkeletonRenderer::CollectParts(std::vector<Part>& out) const {
    if (!skeleton_) return;
    const Color tint{color.r * skeleton_->color.r, color.g * skeleton_->color.g, color.b * skeleton_->color.b,
                     color.a * skeleton_->color.a};
    for (const Slot& slot : skeleton_->slots()) {
        const Attachment* a = slot.attachment;
        // A zero sprite size must be skipped because LocalMatrix divides by it.
        if (!a || !a->sprite || a->sprite->width <= 0 || a->sprite->height <= 0) continue;
        const Bone& bone = skeleton_->bone(slot.data().bone);
        // Tints multiply: component alpha 1, skeleton 1, slot 0.5 and attachment 0.5 give 0.25.
        Color c{tint.r * slot.color.r * a->color.r, tint.g * slot.color.g * a->color.g,
                tint.b * slot.color.b * a->color.b, tint.a * slot.color.a * a->color.a};
        if (c.a <= 0) continue;
        out.push_back({a->sprite, bone.world * a->LocalMatrix(), c});
    }
}

}  // namespace stylora
