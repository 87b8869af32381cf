/*
 * Switches the base on at level 1 and off at any other level, on start and whenever SetSkin is
 * called again.
 */
#include "characters/PlayerHome.h"

#include "core/DataManager.h"
#include "platform/Errors.h"

namespace stylora {

STYLORA_FIELD_TABLE(PlayerHome)

void PlayerHome::SetSkin() {
    DataManager* data = DataManager::Instance();
    if (!data) throw LookupError("no DataManager: the player's level is unknown");
    if (!bodyBase) throw LookupError("PlayerHome.bodyBase is not set");
    bodyBase->SetActive(data->playerData.level == 1);
}

}  // namespace stylora
