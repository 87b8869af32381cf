#pragma once
#include <cstdint>

#include "platform/Math.h"

namespace stylora::app::audit {

// Relative luminance of a colour (sRGB, alpha ignored).
float Luminance(Color c);
// The contrast ratio of two colours, 1 to 21.
float ContrastRatio(Color a, Color b);
// `top` at its alpha over an opaque `under`.
Color Over(Color top, Color under);
Color FromRgba(uint32_t rgba);

}  // namespace stylora::app::audit
