/*
 * Keeps a list of named calls that count down by frame time and go through Component::CallMethod
 * when due. Cancelling only marks an entry; Advance erases marked entries after its loop, so its
 * indexes stay valid while a called method adds or cancels calls.
 */
#include "platform/Invoker.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Engine.h"

namespace stylora {

void Invoker::Add(Component& owner, std::string_view method, float delay, float rate) {
    calls_.push_back({Handle<Component>(&owner), &owner, std::string(method), std::max(0.f, delay), rate});
}

void Invoker::Cancel(const Component& owner) {
    for (auto& c : calls_)
        if (c.ownerKey == &owner) c.cancelled = true;
}

void Invoker::Cancel(const Component& owner, std::string_view method) {
    for (auto& c : calls_)
        if (c.ownerKey == &owner && c.method == method) c.cancelled = true;
}

bool Invoker::IsPending(const Component& owner, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        // An address alone could match a new component placed where a dead owner stood, so the
        // handle must still resolve to it too.
        return !c.cancelled && c.ownerKey == &owner && c.method == method && c.owner.Get() == &owner;
    });
}

void Invoker::Advance(float dt) {
    const size_t n = calls_.size();  // calls added while running wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        if (calls_[i].cancelled) continue;
        Component* owner = calls_[i].owner.Get();
        if (!owner) {
            calls_[i].cancelled = true;
            continue;
        }
        calls_[i].remaining -= dt;
        if (calls_[i].remaining > 1e-6f) continue;
        // Adding the rate keeps the overshoot: 0.25 left, dt 0.5 and rate 1 give -0.25, then 0.75.
        // An entry runs at most once per Advance, even when dt spans several rates.
        if (calls_[i].rate > 0) calls_[i].remaining += calls_[i].rate;
        else calls_[i].cancelled = true;
        std::string method = calls_[i].method;  // the call may add to calls_
        Engine::GuardFast(owner->name(), [&] { owner->CallMethod(method); });
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace stylora
