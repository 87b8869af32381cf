#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace stylora {

// Makes its object a dynamic body of the physics: it falls under gravity
// times gravityScale and is pushed by the colliders of other bodies.
// Removing the component leaves the object's colliders static.
class Rigidbody2D : public Component {
    STYLORA_COMPONENT(Rigidbody2D)
public:
    float gravityScale = 1;
    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    bool awake() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace stylora
