#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace stylora {

// A sparkle at every touch, taken from the pool "FXTouch" and placed under
// this object where the finger landed.
class EffectMouse : public Component {
    STYLORA_COMPONENT(EffectMouse)
public:
    static constexpr const char* kPool = "FXTouch";
    int spawned() const { return spawned_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTouch(Vec2 canvasPoint);
    int spawned_ = 0;
};

}  // namespace stylora
