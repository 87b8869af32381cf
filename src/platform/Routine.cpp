/*
 * Builds the awaiters that routines co_await and, on suspension, moves the wait into the promise.
 * Timed waits fix their end when created, not when awaited: Wait(2) at game time 10 ends at 12.
 */
#include "platform/Routine.h"

#include "platform/Engine.h"

namespace stylora {

void detail::WaitAwaiter::await_suspend(Routine::Handle h) {
    // Stamped at suspension because an awaiter may be built in an earlier frame, and before the
    // move so that the promise receives it.
    wait.suspendedFrame = Engine::Get().time().frameCount;
    h.promise().wait = std::move(wait);
}

detail::WaitAwaiter Wait(float seconds) {
    return {{RoutineWait::Kind::GameTime, Engine::Get().time().time + seconds, 0, {}}};
}

detail::WaitAwaiter WaitRealtime(float seconds) {
    return {{RoutineWait::Kind::RealTime, Engine::Get().time().realtime + seconds, 0, {}}};
}

detail::WaitAwaiter NextFrame() { return {{RoutineWait::Kind::NextFrame, 0, 0, {}}}; }
detail::WaitAwaiter EndOfFrame() { return {{RoutineWait::Kind::EndOfFrame, 0, 0, {}}}; }

detail::WaitAwaiter Until(std::function<bool()> predicate) {
    return {{RoutineWait::Kind::Until, 0, 0, std::move(predicate)}};
}

}  // namespace stylora
