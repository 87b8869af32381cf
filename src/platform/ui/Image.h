#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Sprite.h"

namespace stylora {

// A picture or a plain colour filling the object's rectangle.
class Image : public Component {
    STYLORA_COMPONENT(Image)
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };
    enum class FillOrigin { Start, End };  // left/bottom, right/top; radial starts at the top

    const Sprite* sprite = nullptr;  // null: plain colour
    Color color = Color::White();
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Start;
    bool fillClockwise = true;
    float fillAmount = 1;
    bool preserveAspect = false;
    bool raycastTarget = false;  // true: catches taps (and stops them reaching what is behind)
    bool colourSafeOnly = false;  // drawn only while the comfort option "colour-safe marks" is on

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();
};

}  // namespace stylora
