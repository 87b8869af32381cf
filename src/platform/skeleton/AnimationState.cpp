/*
 * Keeps the clock of the playing animation and of at most one outgoing animation, and poses a
 * skeleton from them. SetAnimation moves the current entry to the previous one, Update ages both
 * until the mix ends, and Apply layers the current pose over the previous. Skeleton data must be
 * present before SetAnimation.
 */
#include "platform/skeleton/AnimationState.h"

#include <cmath>
#include <stdexcept>

#include "platform/skeleton/Skeleton.h"

namespace stylora {
namespace {
const std::string kNone;
}

float AnimationState::TrackEntry::duration() const { return animation ? animation->duration() : 0; }

int AnimationState::TrackEntry::completedLoops() const {
    float d = duration();
    return d > 0 ? static_cast<int>(std::floor(time / d)) : 0;
}

void AnimationState::SetData(const SkeletonData* data) {
    data_ = data;
    current_ = {};
    previous_ = {};
    slotsDirty_ = true;
}

AnimationState::TrackEntry& AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    if (track != 0) throw std::out_of_range("only track 0 plays animations");
    if (!data_) throw std::logic_error("animation state without skeleton data");
    // The lookup comes before any state changes, so an unknown name leaves the old animation
    // playing.
    const Animation& animation = data_->GetAnimation(name);
    if (current_.animation && defaultMix > 0) {
        previous_ = current_;
        mixTime_ = 0;
        mixDuration_ = defaultMix;
    } else {
        previous_ = {};
    }
    current_ = {&animation, loop, 0};
    slotsDirty_ = true;
    return current_;
}

const std::string& AnimationState::currentName() const {
    return current_.animation ? current_.animation->name() : kNone;
}

void AnimationState::Update(float dt) {
    dt *= timeScale;
    if (current_.animation) current_.time += dt;
    if (previous_.animation) {
        previous_.time += dt;
        mixTime_ += dt;
        if (mixTime_ >= mixDuration_) previous_ = {};
    }
}

void AnimationState::Apply(Skeleton& skeleton) {
    skeleton.SetBonesToSetupPose();
    // Slots are reset only after a switch of data or animation, so a hand-set attachment or colour
    // otherwise survives unless a timeline overwrites it.
    if (slotsDirty_) {
        skeleton.SetSlotsToSetupPose();
        slotsDirty_ = false;
    }
    auto clamped = [](const TrackEntry& e) { return e.loop ? e.time : std::fmin(e.time, e.duration()); };
    float alpha = 1;
    if (previous_.animation) {
        previous_.animation->Apply(skeleton, clamped(previous_), previous_.loop);
        // With 0.05 s of a 0.2 s mix elapsed, alpha is 0.25: a quarter of the way from the
        // previous pose.
        alpha = mixDuration_ > 0 ? mixTime_ / mixDuration_ : 1;
    }
    if (current_.animation) current_.animation->Apply(skeleton, clamped(current_), current_.loop, alpha);
}

}  // namespace stylora
