#pragma once

namespace stylora {

class Engine;

// A small scene that shows the engine working: a button counting taps into
// the settings store, a routine, a tween and a popup-like badge.
void BuildDemoScene(Engine& engine);

}  // namespace stylora
