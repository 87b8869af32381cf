#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace stylora {

// A decorative spin of 100 degrees a second about the vertical axis, which
// on the flat screen shows as the object's width turning through its cosine.
class Rotate : public Component {
    STYLORA_COMPONENT(Rotate)
public:
    static constexpr float kDegreesPerSecond = 100;
    float angleY() const { return angleY_; }

protected:
    void OnStart() override;
    void OnUpdate(float dt) override;

private:
    float angleY_ = 0;
    Vec2 baseScale_{1, 1};
};

}  // namespace stylora
