#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/RunState.h"
#include "platform/Sprite.h"

namespace stylora {

class Image;

// The pet picker of the duel: cycles through five pets; a rewarded video (or
// the test mode) unlocks the one offered, whose picture flies to its place.
// The chosen pet lasts for one game and is shown by the player's actor.
class Pet : public Component {
    STYLORA_COMPONENT(Pet)
    STYLORA_FIELDS(Pet)
public:
    static constexpr int kPets = 5;
    static constexpr float kPickerSeconds = 0.3f;
    static constexpr const char* kPlacement = "video_pet";

    STYLORA_FIELD(Image*, imgIcon) = nullptr;
    STYLORA_FIELD(Image*, imgMove1) = nullptr;
    STYLORA_FIELD(Image*, imgMove2) = nullptr;
    STYLORA_FIELD(Image*, iconPetTop) = nullptr;      // where the chosen pet sits
    STYLORA_FIELD(SceneObject*, iconPet) = nullptr;   // the picker button, with an animator
    STYLORA_FIELD(Image*, iconCircles) = nullptr;     // shown around the chosen pet
    STYLORA_FIELD(SceneObject*, fx) = nullptr;        // shown on choice
    std::vector<const Sprite*> sprPets = std::vector<const Sprite*>(kPets);  // pet ids 0 to 4
    STYLORA_FIELD(int, countPet) = 0;                 // the pet offered now

    static Pet* Instance() { return instance_->Get(); }
    // The chosen pet id, -1 for none; cleared whenever a picker starts.
    static inline RunState<int> petIdUnlock{-1};

    // true: shrink the picker and offer the next pet; false: grow it back.
    // Only in the duel and while no pet is chosen.
    void ChangePet(bool state);
    // The player asks for the offered pet: a rewarded video, then the fly-in.
    void UnlockPet();
    // The offered pet's picture on the four images, while no pet is chosen.
    void SetImagePet();
    // The fly-in of one image to iconPetTop; ends with the pet chosen.
    void Move(SceneObject* iconMove);

protected:
    void OnCreate() override { instance_ = this; }
    void OnStart() override;

private:
    void HidePickerThenFly();
    static inline RunState<Handle<Pet>> instance_;
};

}  // namespace stylora
