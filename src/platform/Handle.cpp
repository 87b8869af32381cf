#include "platform/Handle.h"

namespace stylora {

HandleRegistry& HandleRegistry::Current() {
    // One table for the process: handles of an engine that was torn down
    // simply stop resolving, which is what a test that builds a fresh engine wants.
    static HandleRegistry registry;
    return registry;
}

HandleRegistry::Id HandleRegistry::Register(Tracked* object) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].object = object;
    return {index, slots_[index].generation};
}

void HandleRegistry::Unregister(Id id) {
    if (Resolve(id) == nullptr) return;
    Slot& s = slots_[id.index];
    s.object = nullptr;
    if (++s.generation == 0) s.generation = 1;
    free_.push_back(id.index);
}

}  // namespace stylora
