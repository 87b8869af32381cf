#pragma once
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/OperationId.h"
#include "platform/Log.h"
#include "util/TypeName.h"

namespace stylora {

template <typename Signature>
class SubscriberList;

// The subscribers of one hub event, called in the order they subscribed.
//
// A subscriber is a pair (object, member operation). The same pair may be added
// twice and is then called twice; Remove takes away its most recent
// registration. Add and Remove put a new list in place instead of editing the
// current one, so a raise in progress goes on over the list it started with:
// an object that unsubscribes during a raise is still called in it, and one
// that subscribes is called from the next raise on.
//
// Raising is left to the derived event types, which decide who may raise.
template <typename... Args>
class SubscriberList<void(Args...)> {
public:
    constexpr explicit SubscriberList(std::string_view eventName) : eventName_(eventName) {}

    // debugName names the subscriber in the log when it fails; by default the
    // owner's type name.
    template <typename Owner, typename Op>
        requires std::is_member_function_pointer_v<Op> && std::is_invocable_v<Op, Owner*, Args...>
    void Add(Owner* owner, Op op, std::string_view debugName = {}) {
        auto next = std::make_shared<std::vector<Subscriber>>();
        if (list_) *next = *list_;
        next->push_back(Subscriber{
            owner, OperationId(op),
            debugName.empty() ? ReadableTypeName(typeid(Owner)) : std::string(debugName),
            [owner, op](Args... args) { std::invoke(op, owner, std::forward<Args>(args)...); }});
        list_ = std::move(next);
    }

    // False when the pair is not subscribed.
    template <typename Owner, typename Op>
        requires std::is_member_function_pointer_v<Op>
    bool Remove(const Owner* owner, Op op) {
        if (!list_) return false;
        const OperationId id(op);
        for (auto i = list_->size(); i-- > 0;) {
            const Subscriber& s = (*list_)[i];
            if (s.owner != owner || !(s.operation == id)) continue;
            auto next = std::make_shared<std::vector<Subscriber>>(*list_);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            list_ = std::move(next);
            return true;
        }
        return false;
    }

    bool HasSubscribers() const { return list_ && !list_->empty(); }
    std::size_t Count() const { return list_ ? list_->size() : 0; }
    std::string_view Name() const { return eventName_; }

    // Drops every subscriber (the lists are static: tests start from a clean hub).
    void Clear() { list_.reset(); }

protected:
    // A subscriber that throws is logged by name and the raise goes on.
    void Invoke(Args... args) const {
        const std::shared_ptr<const std::vector<Subscriber>> current = list_;
        if (!current) return;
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
    struct Subscriber {
        const void* owner;
        OperationId operation;
        std::string debugName;
        std::function<void(Args...)> call;
    };

    std::string_view eventName_;
    std::shared_ptr<const std::vector<Subscriber>> list_;
};

}  // namespace stylora
