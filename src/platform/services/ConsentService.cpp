/*
 * Fails both consent requests with the same error, posted to the engine's queue so that done runs
 * after the call returns; no state is kept, so Reset has nothing to clear.
 */
#include "platform/services/ConsentService.h"

#include "platform/Engine.h"
#include "platform/MainThreadQueue.h"

namespace stylora {

void ConsentService::Reset() {}

void ConsentService::RequestInfoUpdate(const RequestParameters&, Done done) {
    Engine::Get().queue().Post([done = std::move(done)] { done("the consent tool is not available in this build"); });
}

void ConsentService::LoadAndShowFormIfRequired(Done done) {
    Engine::Get().queue().Post([done = std::move(done)] { done("the consent tool is not available in this build"); });
}

}  // namespace stylora
