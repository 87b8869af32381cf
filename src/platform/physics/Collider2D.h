#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace stylora {

// A shape of its object's body, in the object's own units (it scales with
// the object). Disabling it takes the shape out of the physics.
class Collider2D : public Component {
public:
    float friction = 0.3f;
    float bounciness = 0.2f;
    float density = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class CircleCollider2D : public Collider2D {
    STYLORA_COMPONENT(CircleCollider2D)
public:
    float radius = 0.5f;
};

class BoxCollider2D : public Collider2D {
    STYLORA_COMPONENT(BoxCollider2D)
public:
    Vec2 size{1, 1};
};

}  // namespace stylora
