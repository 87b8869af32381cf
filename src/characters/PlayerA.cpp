/*
 * Turns on the balloon and the display listed at the chosen pet id, or leaves both untouched when
 * it is -1.
 */
#include "characters/PlayerA.h"

#include "characters/Pet.h"
#include "platform/Errors.h"

namespace stylora {

STYLORA_FIELD_TABLE(PlayerA)

void PlayerA::SetPet() {
    if (Pet::petIdUnlock == -1) return;
    if (!balloon) throw LookupError("PlayerA.balloon is not set");
    balloon->SetActive(true);
    listAnims.at(static_cast<size_t>(Pet::petIdUnlock))->SetActive(true);
}

}  // namespace stylora
