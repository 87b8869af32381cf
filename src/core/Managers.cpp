#include "core/Managers.h"

#include <stdexcept>

#include "core/DataManager.h"
#include "core/GameManager.h"

namespace stylora {

GameManager& RequireGame() {
    if (GameManager* game = GameManager::Instance()) return *game;
    throw std::logic_error("no GameManager: the step needs the \"GamePlay\" scene");
}

DataManager& RequireData() {
    if (DataManager* data = DataManager::Instance()) return *data;
    throw std::logic_error("no DataManager: the step needs the persistent one of the \"Loading\" scene");
}

}  // namespace stylora
