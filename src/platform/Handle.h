#pragma once
#include <cstdint>
#include <vector>

namespace stylora {

class Tracked;

// Slot table behind every Handle: a slot keeps a generation that grows each
// time its object goes, so a stale handle never resolves to a newcomer.
class HandleRegistry {
public:
    struct Id {
        uint32_t index = 0;
        uint32_t generation = 0;  // 0 never names a live object
    };
    Id Register(Tracked* object);
    void Unregister(Id id);
    Tracked* Resolve(Id id) const {
        if (id.generation == 0 || id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    static HandleRegistry& Current();

private:
    struct Slot {
        Tracked* object = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

// Base of everything a handle can point at (scene objects and components).
class Tracked {
public:
    Tracked() : id_(HandleRegistry::Current().Register(this)) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { HandleRegistry::Current().Unregister(id_); }
    HandleRegistry::Id handleId() const { return id_; }

private:
    HandleRegistry::Id id_;
};

// A weak reference that resolves to null once its object is gone, even when
// the slot has been reused since.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : id_(object ? object->handleId() : HandleRegistry::Id{}) {}  // NOLINT: implicit by design
    T* Get() const { return static_cast<T*>(HandleRegistry::Current().Resolve(id_)); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return id_.index == o.id_.index && id_.generation == o.id_.generation; }

private:
    HandleRegistry::Id id_;
};

}  // namespace stylora
