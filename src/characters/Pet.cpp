/*
 * Runs the pet picker from offer to landing. SetImagePet puts the offered sprite on the four
 * images, and ChangePet shrinks the picker, steps countPet and refreshes them. UnlockPet leads,
 * directly in test mode or through a granted video, to HidePickerThenFly and then Move. They share
 * petIdUnlock: while it is -1 the offer may change, and Move sets it only when the picture lands.
 */
#include "characters/Pet.h"

#include "ads/FullScreenRequest.h"
#include "ads/AdsManagerMax.h"
#include "ads/RemoteConfigManager.h"
#include "core/GameManager.h"
#include "core/Managers.h"
#include "core/ModeRules.h"
#include "platform/Engine.h"
#include "platform/Errors.h"
#include "platform/Log.h"
#include "platform/Tweens.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"

namespace stylora {
namespace {

constexpr float kFlyDelay = 0.5f;
constexpr float kFlySeconds = 1;

}  // namespace

STYLORA_FIELD_TABLE(Pet)

void Pet::OnStart() {
    // A new game: the previous game's pet is let go first, so the picker shows its offer.
    petIdUnlock = -1;
    SetImagePet();
}

void Pet::SetImagePet() {
    if (petIdUnlock != -1) return;
    // The checked lookup throws when countPet is outside the list instead of showing a wrong
    // picture.
    const Sprite* picture = sprPets.at(static_cast<size_t>(countPet));
    for (Image* image : {iconPetTop, imgMove1, imgMove2, imgIcon}) {
        if (!image) throw LookupError("Pet: a picture field is not set");
        image->sprite = picture;
        image->SetNativeSize();
    }
}

void Pet::ChangePet(bool state) {
    if (!RulesOf(RequireGame().session.modeCur).petReacts || petIdUnlock != -1) return;
    if (auto* animator = iconPet->GetComponent<Animator>()) animator->SetEnabled(false);
    if (!state) {
        engine().tweens().Scale(iconPet, 1, kPickerSeconds);
        return;
    }
    // The tween may finish after this component is gone, so the callback holds a handle and does
    // nothing when it resolves to null.
    Handle<Pet> self(this);
    engine().tweens().Scale(iconPet, 0, kPickerSeconds).OnComplete([self] {
        if (Pet* pet = self.Get()) {
            // The step waits until the picker has shrunk to 0, so the swap is not seen. It wraps
            // after the last pet: (4 + 1) % 5 gives 0.
            pet->countPet = (pet->countPet + 1) % kPets;
            pet->SetImagePet();
        }
    });
}

void Pet::UnlockPet() {
    if (RequireGame().testMode) {
        HidePickerThenFly();
        return;
    }
    if (!AdsManagerMax::Instance()) throw LookupError("no AdsManagerMax: the pet's video cannot be offered");
    ads::OfferVideo({.placement = kPlacement,
                     .owner = this,
                     .onGranted =
                         [self = Handle<Pet>(this)] {
                             self->HidePickerThenFly();
                             if (RemoteConfigManager* remote = RemoteConfigManager::Instance()) remote->LogEvent("ads_rwd_pet_done");
                         },
                     .onUnavailable = ads::ShowToast});
}

void Pet::HidePickerThenFly() {
    if (auto* animator = iconPet->GetComponent<Animator>()) animator->SetEnabled(false);
    Handle<Pet> self(this);
    // The flight starts only once the picker is hidden. From grant to landing takes 0.3 + 0.5 + 1
    // = 1.8 s.
    engine().tweens().Scale(iconPet, 0, kPickerSeconds).OnComplete([self] {
        if (Pet* pet = self.Get()) pet->Move(pet->imgMove1->object());
    });
}

void Pet::Move(SceneObject* iconMove) {
    iconMove->SetActive(true);
    Handle<Pet> self(this);
    Handle<SceneObject> moving(iconMove);
    Tweens& tweens = engine().tweens();
    tweens.MoveWorld(iconMove, iconPetTop->object()->WorldPosition(), kFlySeconds)
        .Delay(kFlyDelay)
        .SetEase(Ease::InBack)
        .OnComplete([self, moving] {
            Pet* pet = self.Get();
            if (!pet) return;
            // From here on ChangePet and SetImagePet return early, which keeps the picker shrunk
            // and the picture fixed.
            petIdUnlock = pet->countPet;
            Log::Info("PET {}", petIdUnlock.get());
            if (SceneObject* icon = moving.Get()) icon->SetActive(false);
            pet->iconPetTop->object()->SetActive(true);
            pet->iconCircles->object()->SetActive(true);
            pet->fx->SetActive(true);
        });
    // Same delay, length and ease as the move, so the icon reaches full size as it lands.
    tweens.Scale(iconMove, 1, kFlySeconds).Delay(kFlyDelay).SetEase(Ease::InBack);
}

}  // namespace stylora
