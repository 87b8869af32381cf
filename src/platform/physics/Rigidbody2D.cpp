/*
 * Registers the component with the physics while enabled and looks its body up anew on each call,
 * since a rebuild replaces the body.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "platform/Engine.h"
#include "platform/physics/Physics2D.h"

namespace stylora {

void Rigidbody2D::OnEnable() { engine().physics().Attach(this); }

void Rigidbody2D::OnDisable() { engine().physics().Detach(this); }

Vec2 Rigidbody2D::velocity() const {
    const b2Body* body = engine().physics().BodyOf(object());
    if (!body) return {};
    const b2Vec2 v = body->GetLinearVelocity();
    return {v.x, v.y};
}

// Without a body the value is dropped, not kept for later.
void Rigidbody2D::SetVelocity(Vec2 v) {
    if (b2Body* body = engine().physics().BodyOf(object())) body->SetLinearVelocity({v.x, v.y});
}

bool Rigidbody2D::awake() const {
    const b2Body* body = engine().physics().BodyOf(object());
    return body && body->IsAwake();
}

}  // namespace stylora
