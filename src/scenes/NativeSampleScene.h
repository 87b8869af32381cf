#pragma once

namespace stylora {

class Engine;

// "SampleScene": the native-ads demonstration, two units and the buttons
// that show and hide them. Makes the native-ads manager when the run has none.
void BuildNativeSampleScene(Engine& engine);

}  // namespace stylora
