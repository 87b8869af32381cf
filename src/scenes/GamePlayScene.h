#pragma once

namespace stylora {

class Engine;

// "GamePlay": the game manager, the popup layer, the seven screen roots, the
// actors, the curtain and the overlays. `testMode` is the game manager's
// developer switch (off for players).
void BuildGamePlayScene(Engine& engine, bool testMode = false);

}  // namespace stylora
