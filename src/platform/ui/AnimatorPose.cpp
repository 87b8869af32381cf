#include "platform/ui/AnimatorPose.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "platform/Log.h"
#include "platform/RunState.h"

namespace stylora {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// A sine wave of that period in seconds, -1..1.
float Wave(float t, float period) { return std::sin(kTwoPi * t / period); }

// Clip names already warned about in this run: once each is enough.
RunState<std::set<std::string>> reportedClips;

}  // namespace

AnimatorPose PoseOf(const Animator& animator) {
    const float t = animator.playTime();
    const std::string& clip = animator.clip;
    AnimatorPose pose;
    if (clip.empty() || clip == "pulse") {
        float s = 1 + 0.06f * Wave(t, 0.8f);
        pose.transform = Affine2::Trs({0, 0}, 0, {s, s});
    } else if (clip == "press") {  // a button pushed in and springing back, once
        float s = 1 - 0.1f * std::sin(std::numbers::pi_v<float> * std::min(t / 0.2f, 1.f));
        pose.transform = Affine2::Trs({0, 0}, 0, {s, s});
    } else if (clip == "wobble") {
        pose.transform = Affine2::Trs({0, 0}, 6 * Wave(t, 0.6f), {1, 1});
    } else if (clip == "bounce") {
        pose.transform = Affine2::Trs({0, 20 * std::fabs(Wave(t, 1.4f))}, 0, {1, 1});
    } else if (clip == "float") {
        pose.transform = Affine2::Trs({0, 10 * Wave(t, 2.f)}, 0, {1, 1});
    } else if (clip == "shake") {
        pose.transform = Affine2::Trs({8 * Wave(t, 0.15f), 0}, 0, {1, 1});
    } else if (clip == "spin") {
        pose.transform = Affine2::Trs({0, 0}, -180 * t, {1, 1});
    } else if (clip == "blink") {
        pose.alpha = 0.7f + 0.3f * Wave(t, 0.8f);
    } else if (clip == "flash") {  // grows and fades out once, then stays out
        const float k = std::min(t / 0.8f, 1.f);
        const float s = 0.6f + 0.7f * k;
        pose.transform = Affine2::Trs({0, 0}, 0, {s, s});
        pose.alpha = 1 - k;
    } else {
        if (reportedClips->insert(clip).second) Log::Warn("animator on {}: no clip named \"{}\"", animator.name(), clip);
    }
    return pose;
}

}  // namespace stylora
