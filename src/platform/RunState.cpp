/*
 * Ties run-scoped values to the current engine's store and numbers their slots from one atomic
 * counter, where only uniqueness matters.
 */
#include "platform/RunState.h"

#include "platform/Engine.h"

namespace stylora {

RunStateStore& CurrentRunState() { return Engine::Get().runState(); }

RunStateStore* CurrentRunStateOrNull() {
    Engine* engine = Engine::TryGet();
    return engine ? &engine->runState() : nullptr;
}

uint32_t NewRunStateSlot() {
    static std::atomic<uint32_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace stylora
