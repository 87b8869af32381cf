#pragma once
#include "platform/Component.h"

namespace stylora {

// Multiplies the alpha of everything below it. With reduced motion a tween
// that would move, grow or turn its object quickly fades it out and in
// through this instead (platform/Tweens.cpp), so it never fights the
// object's own alpha group.
class MotionFade : public Component {
    STYLORA_COMPONENT(MotionFade)
public:
    float alpha = 1;
};

}  // namespace stylora
