#pragma once
#include <cstdint>
#include <utility>

namespace stylora {

// Undoes one registration (a hub subscriber, a log listener) when it is reset
// or destroyed. Movable, not copyable: whoever holds it owns the registration.
//
//     Subscription token_ = DelegateManager::dlgSkin.Add(this, &MixSkin::SetSkin);
//     token_.Reset();  // or let it go out of scope
class [[nodiscard]] Subscription {
public:
    // Removes registration id from source; must do nothing once source has
    // nothing by that id.
    using Undo = void (*)(const void* source, uint64_t id);

    Subscription() = default;
    Subscription(Undo undo, const void* source, uint64_t id) : undo_(undo), source_(source), id_(id) {}
    Subscription(Subscription&& other) noexcept
        : undo_(std::exchange(other.undo_, nullptr)), source_(other.source_), id_(other.id_) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            undo_ = std::exchange(other.undo_, nullptr);
            source_ = other.source_;
            id_ = other.id_;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Undoes the registration now; later calls do nothing.
    void Reset() {
        if (Undo undo = std::exchange(undo_, nullptr)) undo(source_, id_);
    }
    bool active() const { return undo_ != nullptr; }

private:
    Undo undo_ = nullptr;
    const void* source_ = nullptr;
    uint64_t id_ = 0;
};

}  // namespace stylora
