#pragma once
#include <atomic>
#include <concepts>
#include <cstdint>
#include <memory>
#include <ostream>
#include <type_traits>
#include <utility>
#include <vector>

namespace stylora {

// The values of one run: every RunState static opens its slot here on first
// use. The store belongs to the engine, so the next engine starts clean.
class RunStateStore {
public:
    RunStateStore() = default;
    RunStateStore(const RunStateStore&) = delete;
    RunStateStore& operator=(const RunStateStore&) = delete;

    // The slot's value, made from initial the first time.
    template <typename T>
    T& Get(uint32_t slot, const T& initial) {
        if (slot >= slots_.size()) slots_.resize(slot + 1);
        auto& held = slots_[slot];
        if (!held) held = std::make_unique<Slot<T>>(initial);
        return static_cast<Slot<T>*>(held.get())->value;
    }
    // Null while the slot is unused.
    template <typename T>
    T* Find(uint32_t slot) const {
        if (slot >= slots_.size() || !slots_[slot]) return nullptr;
        return &static_cast<Slot<T>*>(slots_[slot].get())->value;
    }

private:
    struct SlotBase {
        virtual ~SlotBase() = default;
    };
    template <typename T>
    struct Slot final : SlotBase {
        explicit Slot(const T& v) : value(v) {}
        T value;
    };
    std::vector<std::unique_ptr<SlotBase>> slots_;
};

// The running engine's store; the first throws when no engine runs.
RunStateStore& CurrentRunState();
RunStateStore* CurrentRunStateOrNull();
// A process-wide index for a new RunState (they are never reused).
uint32_t NewRunStateSlot();

// A static whose value belongs to the running engine. Declare it where the
// static was, with its start value:
//
//     static inline RunState<bool> isWin{false};
//     GameManager::isWin = true;          // this run only
//     if (GameManager::isWin) ...
//     DataManager::skinsPlayerB->clear(); // members through ->
//
// The value is made on first use in a run, so a fresh engine reads the start
// value again. Access is an index into the engine's store, with no allocation.
template <typename T>
class RunState {
public:
    constexpr RunState() requires std::default_initializable<T> = default;
    constexpr explicit RunState(T initial) : initial_(std::move(initial)) {}
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    T& get() const { return CurrentRunState().Get(slot(), initial_); }
    // Null when no engine runs or this run has not used the value yet.
    T* find() const {
        RunStateStore* store = CurrentRunStateOrNull();
        return store ? store->Find<T>(slot()) : nullptr;
    }

    operator T&() const { return get(); }  // NOLINT: reads like the plain static
    T* operator->() const { return &get(); }
    T& operator*() const { return get(); }
    template <typename U>
        requires requires(T& t, U&& u) { t = std::forward<U>(u); }
    RunState& operator=(U&& value) {
        get() = std::forward<U>(value);
        return *this;
    }
    // For class values (strings, say); plain values compare through the conversion.
    template <typename U>
    friend bool operator==(const RunState& a, const U& b)
        requires std::is_class_v<T> && (!std::is_same_v<U, RunState>) && requires(const T& t) { t == b; }
    {
        return a.get() == b;
    }
    friend std::ostream& operator<<(std::ostream& os, const RunState& s)
        requires requires(std::ostream& o, const T& t) { o << t; }
    {
        return os << s.get();
    }

private:
    uint32_t slot() const {
        uint32_t s = slot_.load(std::memory_order_acquire);
        if (s != kUnassigned) return s;
        uint32_t fresh = NewRunStateSlot();
        return slot_.compare_exchange_strong(s, fresh, std::memory_order_acq_rel) ? fresh : s;
    }

    static constexpr uint32_t kUnassigned = UINT32_MAX;
    T initial_{};
    mutable std::atomic<uint32_t> slot_{kUnassigned};
};

}  // namespace stylora
