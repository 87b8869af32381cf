/*
 * Schedules the return to the pool on each enable and cancels it on disable, so a reused object
 * gets its full time again.
 */
#include "audio/DespawnObject.h"

#include "audio/EffectMouse.h"
#include "platform/Engine.h"
#include "platform/ObjectPools.h"

namespace stylora {

void DespawnObject::OnCreate() {
    RegisterMethod("Despawn", [this] { engine().pools().Despawn(object()); });
}

void DespawnObject::OnEnable() { Invoke("Despawn", timeDespawn); }

void DespawnObject::OnDisable() { CancelInvoke("Despawn"); }

}  // namespace stylora
