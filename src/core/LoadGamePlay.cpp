/*
 * Leaves the current scene for the one named by GameManager::kSceneName when the component starts.
 */
#include "core/LoadGamePlay.h"

#include "core/GameManager.h"
#include "platform/Engine.h"

namespace stylora {

void LoadGamePlay::OnStart() { engine().LoadScene(GameManager::kSceneName); }

}  // namespace stylora
