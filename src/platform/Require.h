#pragma once
#include <string>

#include "platform/Errors.h"
#include "platform/SceneObject.h"

namespace stylora {

// The component an object must carry. A missing one is a wiring or content
// mistake, never something a player causes: it throws LookupError naming the
// object, so the step is abandoned before it changes anything.
template <typename T>
T& Require(const SceneObject* o) {
    if (T* t = o->GetComponent<T>()) return *t;
    throw LookupError(o->Path() + " has no " + std::string(T::kTypeName));
}

}  // namespace stylora
