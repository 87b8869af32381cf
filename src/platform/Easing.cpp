/*
 * Turns a named curve and a progress value into eased progress by way of the tweeny library, and
 * gives each curve its printable name. Both functions depend on the order of the Ease enum.
 */
#include "platform/Easing.h"

#include <algorithm>

#include <tweeny/easing.h>

#include "platform/Comfort.h"

namespace stylora {

namespace {

// Curves that overshoot, bounce or wobble on the way.
bool Springy(Ease ease) { return ease >= Ease::InBack && ease <= Ease::InOutElastic; }

}  // namespace

// Springy is a range test from InBack to InOutElastic, so a curve added between those two is also
// replaced under reduced motion. Without comfort options the curve stays as asked.
float Evaluate(Ease ease, float t) {
    // Late frames may pass the end: 1.03 counts as 1.
    t = std::clamp(t, 0.f, 1.f);
    // With reduced motion they glide instead, in the same time to the same end.
    if (Springy(ease))
        if (const ComfortOptions* options = comfortOptions.find(); options && options->reducedMotion) ease = Ease::InOutSine;
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear: return E::linear.run(t, 0.f, 1.f);
        case Ease::InQuad: return E::quadraticIn.run(t, 0.f, 1.f);
        case Ease::OutQuad: return E::quadraticOut.run(t, 0.f, 1.f);
        case Ease::InOutQuad: return E::quadraticInOut.run(t, 0.f, 1.f);
        case Ease::InCubic: return E::cubicIn.run(t, 0.f, 1.f);
        case Ease::OutCubic: return E::cubicOut.run(t, 0.f, 1.f);
        case Ease::InOutCubic: return E::cubicInOut.run(t, 0.f, 1.f);
        case Ease::InSine: return E::sinusoidalIn.run(t, 0.f, 1.f);
        case Ease::OutSine: return E::sinusoidalOut.run(t, 0.f, 1.f);
        case Ease::InOutSine: return E::sinusoidalInOut.run(t, 0.f, 1.f);
        case Ease::InBack: return E::backIn.run(t, 0.f, 1.f);
        case Ease::OutBack: return E::backOut.run(t, 0.f, 1.f);
        case Ease::InOutBack: return E::backInOut.run(t, 0.f, 1.f);
        case Ease::InBounce: return E::bounceIn.run(t, 0.f, 1.f);
        case Ease::OutBounce: return E::bounceOut.run(t, 0.f, 1.f);
        case Ease::InOutBounce: return E::bounceInOut.run(t, 0.f, 1.f);
        case Ease::InElastic: return E::elasticIn.run(t, 0.f, 1.f);
        case Ease::OutElastic: return E::elasticOut.run(t, 0.f, 1.f);
        case Ease::InOutElastic: return E::elasticInOut.run(t, 0.f, 1.f);
    }
    // Reached only by a value that is no named curve, which then acts as linear.
    return t;
}

// The enum value is the index, so the names must keep the enum's order: OutQuad is 2 and finds the
// third entry. A value beyond the last curve would read past the array.
std::string_view EaseName(Ease ease) {
    static constexpr std::string_view names[] = {
        "Linear", "InQuad", "OutQuad", "InOutQuad", "InCubic", "OutCubic", "InOutCubic", "InSine", "OutSine",
        "InOutSine", "InBack", "OutBack", "InOutBack", "InBounce", "OutBounce", "InOutBounce", "InElastic",
        "OutElastic", "InOutElastic"};
    return names[static_cast<int>(ease)];
}

}  // namespace stylora
