#include "home/PopupExit.h"

#include "core/GameManager.h"
#include "platform/Engine.h"

namespace stylora {

void PopupExit::Exit() { StartRoutine(ExitRoutine()); }

Routine PopupExit::ExitRoutine() {
    if (GameManager* game = GameManager::Instance()) game->SetCurtainAnimation(GameManager::kCurtainClose, false);
    co_await Wait(kCurtainSeconds);
    engine().LoadScene(GameManager::kSceneName);
}

}  // namespace stylora
