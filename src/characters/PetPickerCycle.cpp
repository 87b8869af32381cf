/*
 * Registers two named methods and repeats NextPet, which shrinks the picker and then schedules
 * GrowBack.
 */
#include "characters/PetPickerCycle.h"

#include "characters/Pet.h"
#include "platform/Errors.h"

namespace stylora {
namespace {

Pet& PetOf(const Component& owner) {
    auto* pet = owner.object()->GetComponent<Pet>();
    if (!pet) throw LookupError(owner.object()->Path() + " has no Pet to cycle");
    return *pet;
}

}  // namespace

void PetPickerCycle::OnCreate() {
    RegisterMethod("NextPet", [this] {
        PetOf(*this).ChangePet(true);
        // With the default values the 0.4 s wait outlasts the 0.3 s shrink, so the next pet is in
        // place before growth starts.
        Invoke("GrowBack", growBackAfter);
    });
    RegisterMethod("GrowBack", [this] { PetOf(*this).ChangePet(false); });
}

void PetPickerCycle::OnEnable() { InvokeRepeating("NextPet", period, period); }

}  // namespace stylora
