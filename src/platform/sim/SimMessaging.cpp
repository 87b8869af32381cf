/*
 * Answers a token request with one fixed token, posted to the engine's queue.
 */
#include "platform/sim/SimMessaging.h"

#include "platform/Engine.h"
#include "platform/MainThreadQueue.h"

namespace stylora {

void SimMessaging::OnTokenReceived(TokenHandler handler) {
    engine_.queue().Post([handler = std::move(handler)] { handler("simulated-registration-token"); });
}

}  // namespace stylora
