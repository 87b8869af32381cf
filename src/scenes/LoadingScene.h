#pragma once

namespace stylora {

class Engine;

// "Loading": the persistent services (save data, sound) and the step that
// moves on to "GamePlay".
void BuildLoadingScene(Engine& engine);

}  // namespace stylora
