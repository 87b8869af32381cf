#pragma once
#include <functional>

namespace stylora {

class Engine;

// Delivers work through the engine's queue after some real seconds (0: the
// next frame), as an outside service's answer arrives.
namespace SimClock {
void After(Engine& engine, double seconds, std::function<void()> work);
}

}  // namespace stylora
