#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Handle.h"

namespace stylora {

class Component;

// Delayed and repeated calls of a component's methods by name. They keep
// running while the object is inactive and end with the component.
class Invoker {
public:
    void Add(Component& owner, std::string_view method, float delay, float rate);
    void Cancel(const Component& owner);
    void Cancel(const Component& owner, std::string_view method);
    bool IsPending(const Component& owner, std::string_view method) const;
    // Game time passes by dt; due calls run.
    void Advance(float dt);

private:
    struct Call {
        Handle<Component> owner;
        const Component* ownerKey;
        std::string method;
        float remaining;
        float rate;  // <= 0: once
        bool cancelled = false;
    };
    std::vector<Call> calls_;
    bool advancing_ = false;
};

}  // namespace stylora
