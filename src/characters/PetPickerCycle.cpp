/*
 * Registers two methods by name and lets each NextPet schedule its own GrowBack.
 */
#include "characters/PetPickerCycle.h"

#include "characters/Pet.h"
#include "platform/Errors.h"
#include "platform/Require.h"

namespace stylora {
namespace {

Pet& PetOf(const Component& owner) {
    return Require<Pet>(owner.object());
}

}  // namespace

void PetPickerCycle::OnCreate() {
    RegisterMethod("NextPet", [this] {
        PetOf(*this).ChangePet(true);
        // The 0.4 s wait outlasts the 0.3 s shrink, so the picture changes before growing starts.
        Invoke("GrowBack", growBackAfter);
    });
    RegisterMethod("GrowBack", [this] { PetOf(*this).ChangePet(false); });
}

void PetPickerCycle::OnEnable() { InvokeRepeating("NextPet", period, period); }

}  // namespace stylora
