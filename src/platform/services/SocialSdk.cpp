/*
 * Posts the start-up callback to the engine's queue and drops the hide callback, while
 * IsInitialized stays false.
 */
#include "platform/services/SocialSdk.h"

#include "platform/Engine.h"
#include "platform/MainThreadQueue.h"

namespace stylora {

void SocialSdk::Init(std::function<void()> initCallback, HideCallback) {
    Engine::Get().queue().Post(std::move(initCallback));
}

}  // namespace stylora
