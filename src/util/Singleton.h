#pragma once
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/RunState.h"

namespace stylora {

// A component of which one lives at a time: a later one, created while the
// first still lives, destroys itself (the component, not its object).
template <typename T>
class Singleton : public Component {
public:
    static T* Instance() { return instance_->Get(); }
    static void SetInstance(T* instance) { instance_ = instance; }

protected:
    void OnCreate() override {
        T* live = instance_->Get();
        if (live && live != this) {
            engine().Destroy(this);
            return;
        }
        instance_ = static_cast<T*>(this);
        OnSingletonCreate();
    }
    // The creation step of the instance that stays.
    virtual void OnSingletonCreate() {}

private:
    static inline RunState<Handle<T>> instance_;
};

}  // namespace stylora
