/*
 * Registers a collider with the engine's physics while it is enabled and removes it afterwards.
 */
#include "platform/physics/Collider2D.h"

#include "platform/Engine.h"
#include "platform/physics/Physics2D.h"

namespace stylora {

void Collider2D::OnEnable() { engine().physics().Attach(this); }

void Collider2D::OnDisable() { engine().physics().Detach(this); }

}  // namespace stylora
