#pragma once
#include "platform/SceneObject.h"
#include "platform/ui/Animator.h"

namespace stylora {

// How a playing animator moves its object this frame, on top of the object's
// own transform (so tweens on the same object still work) and passed down to
// its children. Clips: "pulse" (the default when none is named), "press" (a
// push-in and spring-back, once), "wobble", "bounce", "float", "shake",
// "spin", "blink", "flash" (grows and fades out once). An unknown clip leaves the object still and is reported once.
struct AnimatorPose {
    Affine2 transform;  // in the object's space, about its pivot
    float alpha = 1;
};

AnimatorPose PoseOf(const Animator& animator);

}  // namespace stylora
