/*
 * Multiplies the starting width by the cosine of a growing angle: 60 degrees halves it, 180
 * mirrors it.
 */
#include "audio/Rotate.h"

#include <cmath>
#include <numbers>

namespace stylora {

void Rotate::OnStart() { baseScale_ = object()->localScale; }

void Rotate::OnUpdate(float dt) {
    angleY_ = std::fmod(angleY_ + kDegreesPerSecond * dt, 360.f);
    object()->localScale.x = baseScale_.x * std::cos(angleY_ * std::numbers::pi_v<float> / 180.f);
}

}  // namespace stylora
