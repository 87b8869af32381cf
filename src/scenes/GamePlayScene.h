#pragma once

namespace stylora {

class Engine;

// "GamePlay": the game manager, the popup layer, the seven screen roots, the
// actors, the curtain and the overlays.
void BuildGamePlayScene(Engine& engine);

}  // namespace stylora
