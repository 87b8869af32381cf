/*
 * Answers start-up through the engine's queue and lets the simulation report the game as covered
 * or uncovered.
 */
#include "platform/sim/SimSocial.h"

#include "platform/Engine.h"
#include "platform/MainThreadQueue.h"
#include "platform/Trace.h"

namespace stylora {

void SimSocial::Init(std::function<void()> initCallback, HideCallback onHide) {
    onHide_ = std::move(onHide);
    engine_.queue().Post([this, alive = std::weak_ptr<bool>(alive_), initCallback = std::move(initCallback)] {
        if (alive.expired()) return;
        initialized_ = true;
        initCallback();
    });
}

void SimSocial::ActivateApp() {
    if (engine_.trace().enabled()) engine_.trace().Write("social", {{"op", "activate_app"}});
}

void SimSocial::HideGame(bool hidden) {
    if (!onHide_) return;
    // The handler is told whether the game is visible, hence the inversion: HideGame(true) passes
    // false. It is copied, so the queued call needs nothing from this object.
    engine_.queue().Post([hide = onHide_, hidden] { hide(!hidden); });
}

}  // namespace stylora
