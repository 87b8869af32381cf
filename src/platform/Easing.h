#pragma once
#include <string_view>

namespace stylora {

// The game's named curves. OutQuad is the default of every tween.
enum class Ease {
    Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine,
    InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce, InElastic, OutElastic, InOutElastic,
};
constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress 0..1 mapped through the curve (0 maps to 0 and 1 to 1). With the
// comfort option "reduced motion" the Back, Bounce and Elastic curves glide (InOutSine).
float Evaluate(Ease ease, float t);
std::string_view EaseName(Ease ease);

}  // namespace stylora
