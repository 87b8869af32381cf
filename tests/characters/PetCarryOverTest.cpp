#include <gtest/gtest.h>

#include "art/Art.h"
#include "characters/Pet.h"
#include "platform/ui/Image.h"
#include "support/StageFixture.h"

namespace stylora {
namespace {

// A pet is chosen for one game only: the next game's picker offers pets again
// and turns to the next one when the player picks an item.
class PetCarryOver : public test::StageFixture {
protected:
    PetCarryOver() { art::InstallArt(h.engine()); }
};

TEST_F(PetCarryOver, APetChosenInOneGameIsNotCarriedIntoTheNext) {
    Start();
    h.game().testMode = true;  // the pet without a video
    h.Tap("Pet.iconPet");
    h.Seconds(2);
    ASSERT_EQ(Pet::petIdUnlock, Pet::Instance()->countPet) << "the first game has its pet";

    h.engine().LoadScene(GameManager::kSceneName);
    h.Frames(3);
    ASSERT_TRUE(h.game().UIWearClothesMain->activeSelf()) << "the next game is a duel again";
    Pet* picker = Pet::Instance();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(Pet::petIdUnlock, -1) << "no pet chosen in the new game";
    EXPECT_EQ(picker->iconPet->localScale, (Vec2{1, 1})) << "the picker is offered";
    EXPECT_NE(picker->imgIcon->sprite, nullptr);
    EXPECT_EQ(picker->imgIcon->sprite, picker->sprPets.at(static_cast<size_t>(picker->countPet)));

    WaitForButtons();
    const int offered = picker->countPet;  // the picker also turns by itself now and then
    Tap(0);
    h.Seconds(Pet::kPickerSeconds + 0.05f);
    EXPECT_EQ(picker->iconPet->localScale, (Vec2{0, 0})) << "the pick puts the picker away";
    const int next = (offered + 1) % Pet::kPets;
    EXPECT_EQ(picker->countPet, next) << "and turns it to the next pet";
    EXPECT_EQ(picker->imgIcon->sprite, picker->sprPets.at(static_cast<size_t>(next)));
    ASSERT_TRUE(h.StepUntil([&] { return picker->iconPet->localScale.x > 0.99f; }, 5))
        << "the picker comes back once the piece is in";
    EXPECT_EQ(Pet::petIdUnlock, -1);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

}  // namespace
}  // namespace stylora
