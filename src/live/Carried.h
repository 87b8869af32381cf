#pragma once
#include <string>

#include "platform/Errors.h"
#include "platform/SceneObject.h"

namespace stylora::live {

// The component a wired object of the show must carry; a missing one is a
// wiring mistake, not something a player can cause.
template <typename T>
T& Carried(const SceneObject* o) {
    if (T* t = o->GetComponent<T>()) return *t;
    throw LookupError(o->Path() + " has no " + std::string(T::kTypeName));
}

}  // namespace stylora::live
