#pragma once
#include "platform/Component.h"

namespace stylora {

// Hands its pooled object back to the pool "FXTouch" timeDespawn seconds
// after it appeared.
class DespawnObject : public Component {
    STYLORA_COMPONENT(DespawnObject)
public:
    float timeDespawn = 2;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace stylora
