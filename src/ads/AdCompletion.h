#pragma once
#include <functional>

#include "platform/Routine.h"

namespace stylora {

// Runs the done callback of a full-screen ad once, at the end of the frame in
// which the ad closed; the slot is emptied first, so a second close or reward
// in the same frame finds nothing to run. Started on the ad manager, whose
// member the slot is: the routine ends with it.
Routine CompleteAtEndOfFrame(std::function<void()>& pending);

}  // namespace stylora
