#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/RunState.h"
#include "platform/Subscription.h"
#include "util/TypeName.h"

namespace stylora {

template <typename Signature>
class SubscriberList;

// The subscribers of one hub event, called in the order they subscribed.
//
// A subscriber is a pair (object, member operation); Add returns the token
// that unsubscribes it. The same pair may be added twice and is then called
// twice, each registration with a token of its own. Adding and removing put a
// new list in place instead of editing the current one, so a raise in
// progress goes on over the list it started with: an object that unsubscribes
// during a raise is still called in it, and one that subscribes is called from
// the next raise on.
//
// The list belongs to the running engine (RunState): a new engine starts with
// no subscribers, and a token kept past its engine removes nothing.
//
// Raising is left to the derived event types, which decide who may raise.
template <typename... Args>
class SubscriberList<void(Args...)> {
    struct Subscriber {
        uint64_t id;
        std::string debugName;
        std::function<void(Args...)> call;
    };
    using List = std::shared_ptr<const std::vector<Subscriber>>;

public:
    constexpr explicit SubscriberList(std::string_view eventName) : eventName_(eventName) {}

    // debugName names the subscriber in the log when it fails; by default the
    // owner's type name.
    template <typename Owner, typename Op>
        requires std::is_member_function_pointer_v<Op> && std::is_invocable_v<Op, Owner*, Args...>
    [[nodiscard]] Subscription Add(Owner* owner, Op op, std::string_view debugName = {}) {
        List& current = list_.get();
        auto next = std::make_shared<std::vector<Subscriber>>();
        next->reserve((current ? current->size() : 0) + 1);
        if (current) *next = *current;
        const uint64_t id = NextId();
        next->push_back(Subscriber{
            id, debugName.empty() ? ReadableTypeName(typeid(Owner)) : std::string(debugName),
            [owner, op](Args... args) { std::invoke(op, owner, std::forward<Args>(args)...); }});
        current = std::move(next);
        return Subscription(&Unsubscribe, this, id);
    }

    bool HasSubscribers() const { return Count() > 0; }
    std::size_t Count() const {
        const List* held = list_.find();
        return held && *held ? (*held)->size() : 0;
    }
    std::string_view Name() const { return eventName_; }

protected:
    // A subscriber that throws is logged by name and the raise goes on.
    void Invoke(Args... args) const {
        const List* held = list_.find();
        if (!held || !*held) return;
        const List current = *held;
        for (const Subscriber& s : *current) {
            try {
                s.call(args...);
            } catch (const std::exception& e) {
                Log::Error("{}: subscriber {} failed: {}", eventName_, s.debugName, e.what());
            } catch (...) {
                Log::Error("{}: subscriber {} failed with a non-standard exception", eventName_, s.debugName);
            }
        }
    }

private:
    // Ids are unique in the process, so an old run's token matches nothing.
    static uint64_t NextId() {
        static std::atomic<uint64_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
    static void Unsubscribe(const void* source, uint64_t id) {
        List* held = static_cast<const SubscriberList*>(source)->list_.find();
        if (!held || !*held) return;
        const auto& now = **held;
        auto it = std::find_if(now.begin(), now.end(), [id](const Subscriber& s) { return s.id == id; });
        if (it == now.end()) return;
        auto next = std::make_shared<std::vector<Subscriber>>();
        next->reserve(now.size() - 1);
        for (const Subscriber& s : now)
            if (s.id != id) next->push_back(s);
        *held = std::move(next);
    }

    std::string_view eventName_;
    RunState<List> list_;
};

}  // namespace stylora
