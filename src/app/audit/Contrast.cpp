/*
 * Measures how well two colours stand apart: Over flattens a see-through colour first, since
 * Luminance ignores alpha.
 */
#include "app/audit/Contrast.h"

#include <algorithm>
#include <cmath>

namespace stylora::app::audit {
namespace {

float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

float Luminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

float ContrastRatio(Color a, Color b) {
    // The order of the two does not matter; white and black give 1.05 / 0.05 = 21.
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color Over(Color top, Color under) {
    const float a = std::clamp(top.a, 0.f, 1.f);
    return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a), 1};
}

Color FromRgba(uint32_t rgba) { return Color::Rgba(rgba | 0xff); }

}  // namespace stylora::app::audit
