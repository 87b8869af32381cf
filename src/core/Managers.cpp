/*
 * Turns the managers' nullable Instance() pointers into references, throwing LookupError with the
 * scene that has to supply the manager. The lookup is repeated on every call, so no reference is
 * kept here from one scene to the next.
 */
#include "core/Managers.h"

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "platform/Errors.h"

namespace stylora {

GameManager& RequireGame() {
    if (GameManager* game = GameManager::Instance()) return *game;
    throw LookupError("no GameManager: the step needs the \"GamePlay\" scene");
}

DataManager& RequireData() {
    if (DataManager* data = DataManager::Instance()) return *data;
    throw LookupError("no DataManager: the step needs the persistent one of the \"Loading\" scene");
}

PopupManager& RequirePopups() {
    if (PopupManager* popups = PopupManager::Instance()) return *popups;
    throw LookupError("no PopupManager: the step needs the \"GamePlay\" scene");
}

}  // namespace stylora
