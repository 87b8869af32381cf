#include "home/PopupExit.h"

#include "core/GameManager.h"
#include "platform/Engine.h"

namespace stylora {

void PopupExit::Exit() { StartRoutine(ExitRoutine()); }

Routine PopupExit::ExitRoutine() {
    if (GameManager* game = GameManager::Instance()) {
        // Nothing may close this popup now: that would end the wait and leave the curtain shut.
        game->NoClick->SetActive(true);
        game->SetCurtainAnimation(GameManager::kCurtainClose, false);
    }
    co_await Wait(kCurtainSeconds);
    engine().LoadScene(GameManager::kSceneName);
}

}  // namespace stylora
