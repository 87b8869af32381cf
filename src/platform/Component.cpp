/*
 * Connects a component to the engine's enable steps, routines and delayed calls. Methods must be
 * registered by name before Invoke, InvokeRepeating or CallMethod can use them; the first two
 * leave the timing to the invoker, the last runs the method at once. Destruction drops the
 * component's routines and pending calls.
 */
#include "platform/Component.h"

#include <cassert>

#include "platform/Engine.h"
#include "platform/Errors.h"
#include "platform/Invoker.h"
#include "platform/Log.h"
#include "platform/RoutineScheduler.h"

namespace stylora {

Component::~Component() {
    // TryGet, because a component can be destroyed when no engine is there to hold its routines.
    if (auto* e = Engine::TryGet()) {
        e->routines().StopAll(*this);
        e->invoker().Cancel(*this);
    }
}

Engine& Component::engine() const { return Engine::Get(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already stored, but no step runs while the object is inactive or the component
    // is about to be destroyed.
    if (!object_ || !object_->activeInHierarchy() || destroyPending_) return;
    // enableRan_ keeps the steps paired: no second OnEnable without an OnDisable between, and no
    // OnDisable before an OnEnable.
    if (enabled && !enableRan_) engine().EnableComponent(this);
    else if (!enabled && enableRan_) engine().DisableComponent(this, false);
}

void Component::StartRoutine(Routine routine) {
    if (!object_->activeInHierarchy()) {
        Log::Error("cannot start a routine on \"{}\": the object is inactive", object_->Path());
        return;
    }
    engine().routines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { engine().routines().StopAll(*this); }

void Component::RegisterMethod(std::string name, std::function<void()> method) {
    // Registering a name again replaces its method, so names stay unique.
    for (auto& m : methods_)
        if (m.first == name) {
            m.second = std::move(method);
            return;
        }
    methods_.emplace_back(std::move(name), std::move(method));
}

// The pointer leads into methods_, so a later RegisterMethod can invalidate it.
const std::function<void()>* Component::FindMethod(std::string_view method) const {
    for (auto& m : methods_)
        if (m.first == method) return &m.second;
    return nullptr;
}

// A rate of 0 means a single call.
void Component::Invoke(std::string_view method, float delay) { InvokeRepeating(method, delay, 0); }

void Component::InvokeRepeating(std::string_view method, float delay, float rate) {
    // Checked now, so a wrong name throws at the caller and not when the delay ends.
    if (!FindMethod(method))
        throw LookupError("\"" + object_->Path() + "\" (" + std::string(TypeName()) + ") has no method \"" +
                          std::string(method) + "\" to invoke");
    engine().invoker().Add(*this, method, delay, rate);
}

void Component::CancelInvoke() { engine().invoker().Cancel(*this); }
void Component::CancelInvoke(std::string_view method) { engine().invoker().Cancel(*this, method); }
bool Component::IsInvoking(std::string_view method) const { return engine().invoker().IsPending(*this, method); }

void Component::CallMethod(std::string_view method) {
    const auto* m = FindMethod(method);
    if (!m)
        throw LookupError("\"" + object_->Path() + "\" (" + std::string(TypeName()) + ") has no method \"" +
                          std::string(method) + "\"");
    auto copy = *m;  // the method may register others
    copy();
}

}  // namespace stylora
