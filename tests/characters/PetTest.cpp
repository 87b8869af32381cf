/*
 * Turns the pet picker by hand and follows a choice until the pet belongs to the player.
 * ChangePet(true) shrinks the picker and moves it to the next pet, ChangePet(false) brings it
 * back, and the tests let 0.35 s pass after each so that the motion has ended. A tap in test mode
 * sends the pet flying at once; otherwise a rewarded video has to pay out first. Pet::petIdUnlock
 * is the shared result: it stays at -1 until the flight is over, and from then on the picker is
 * frozen.
 */
#include <gtest/gtest.h>

#include "ads/AdsManagerMax.h"
#include "ads/RemoteConfigManager.h"
#include "characters/Pet.h"
#include "characters/PetPickerCycle.h"
#include "characters/PlayerA.h"
#include "core/PlayerPrefManager.h"
#include "core/Toast.h"
#include "platform/Sprite.h"
#include "platform/ui/Image.h"
#include "scenes/CharacterBuilders.h"
#include "support/FakeServices.h"
#include "support/GameHarness.h"

namespace stylora {
namespace {

using F = MediationAds::Format;

class PetPicker : public ::testing::Test {
protected:
    // The preferences go in before Start. The ad managers come next and get some frames to start,
    // and the picker is built last, when everything that a tap needs is running.
    PetPicker() {
        h.engine().prefs().SetInt(PlayerPrefManager::First_Open, 1);
        h.engine().prefs().SetInt(PlayerPrefManager::TutPK, 1);  // no tutorial overlay over the picker
        h.engine().prefs().SetInt("CMPConsent", 1);
        h.Start();
        h.engine().CreateObject("RemoteConfigManager")->AddComponent<RemoteConfigManager>();
        h.engine().CreateObject("AdsManagerMax")->AddComponent<AdsManagerMax>();
        h.Frames(8);
        // One plain white picture for each pet. The widths run from 10 upwards, so a test can tell
        // from the icon's size that it was fitted to its picture.
        for (int id = 0; id < Pet::kPets; ++id) {
            Sprite s;
            s.name = "test/pet" + std::to_string(id);
            s.width = 10 + id;
            s.height = 10;
            s.pixels.assign(static_cast<size_t>(s.width * s.height), 0xffffffff);
            sprites.push_back(h.engine().sprites().Add(s));
        }
        SceneObject* picker = actors::BuildPetPicker(h.engine(), h.game().UIHome, {300, -600}, {300, 600});
        pet = picker->GetComponent<Pet>();
        // Replaces the pictures before the picker's first frame below, so that it opens on
        // sprites[0].
        pet->sprPets.assign(sprites.begin(), sprites.end());
        picker->GetComponent<PetPickerCycle>()->SetEnabled(false);  // the tests turn it by hand
        h.Frames(1);
    }
    void ChooseByTap() {
        h.Tap("Pet.iconPet");
    }
    // The "action" of each "video_reward" event, checking each names the pet's placement.
    std::vector<int> VideoActions() const {
        // Values are kept in the order in which the events were logged, so callers can compare
        // whole sequences. An action stored as another type makes std::get throw, which fails the
        // test.
        std::vector<int> actions;
        for (const auto& e : fakes.journal.Of("analytics", "video_reward"))
            for (const auto& p : e.params) {
                if (p.name == "action") actions.push_back(static_cast<int>(std::get<int64_t>(p.value)));
                if (p.name == "reward") {
                    EXPECT_EQ(std::get<std::string>(p.value), "video_pet");
                }
            }
        return actions;
    }

    test::GameHarness h;
    // Declared after h because it is built from h's engine, and members are built in this order.
    // It is therefore in place before the constructor body adds the ad managers.
    test::FakeServices fakes{h.engine()};
    std::vector<const Sprite*> sprites;
    Pet* pet = nullptr;
};

TEST_F(PetPicker, FiveTurnsComeBackToTheFirstPet) {
    EXPECT_EQ(pet->imgIcon->sprite, sprites[0]);
    EXPECT_EQ(pet->imgIcon->object()->sizeDelta.x, 10) << "sized to its picture";
    for (int turn = 1; turn <= 5; ++turn) {
        pet->ChangePet(true);
        h.Seconds(0.35f);
        // Counts 1, 2, 3, 4 and then 0, as 5 % 5 wraps to the first pet.
        EXPECT_EQ(pet->countPet, turn % 5);
        EXPECT_EQ(pet->imgMove1->sprite, sprites[static_cast<size_t>(turn % 5)]);
        EXPECT_EQ(pet->iconPet->localScale, (Vec2{0, 0}));
        pet->ChangePet(false);
        h.Seconds(0.35f);
        EXPECT_EQ(pet->iconPet->localScale, (Vec2{1, 1}));
    }
}

TEST_F(PetPicker, OnlyTheDuelOffersPets) {
    // In these modes ChangePet(true) must change nothing: the pet stays at 0 and the picker keeps
    // its full size.
    for (ModePlay mode : {ModePlay::LiveMode, ModePlay::NewMode}) {
        h.game().session.modeCur = mode;
        pet->ChangePet(true);
        h.Seconds(0.35f);
        EXPECT_EQ(pet->countPet, 0);
        EXPECT_EQ(pet->iconPet->localScale, (Vec2{1, 1}));
    }
}

TEST_F(PetPicker, TestModeFliesThePetInAndFreezesThePicker) {
    h.game().testMode = true;
    // One full turn first, so that the pet chosen is number 1. With pet 0 the checks below could
    // not tell the choice from the picker's starting state.
    pet->ChangePet(true);
    h.Seconds(0.35f);
    pet->ChangePet(false);
    h.Seconds(0.35f);
    ChooseByTap();
    // Together with the next step this brackets the landing: still -1 after 1.7 s, set by 1.9 s.
    h.Seconds(1.7f);
    EXPECT_EQ(Pet::petIdUnlock, -1) << "still flying";
    h.Seconds(0.2f);
    EXPECT_EQ(Pet::petIdUnlock, 1);
    EXPECT_TRUE(pet->iconPetTop->object()->activeSelf());
    EXPECT_TRUE(pet->iconCircles->object()->activeSelf());
    EXPECT_TRUE(pet->fx->activeSelf());
    EXPECT_FALSE(pet->imgMove1->object()->activeSelf());
    EXPECT_TRUE(fakes.journal.Of("analytics", "video_reward").empty()) << "no video in test mode";

    pet->ChangePet(true);
    // Forces another pet number past the frozen ChangePet, to show that SetImagePet too leaves the
    // pictures alone once a pet is chosen.
    pet->countPet = 3;
    pet->SetImagePet();
    h.Seconds(0.35f);
    EXPECT_EQ(pet->imgIcon->sprite, sprites[1]) << "a chosen pet keeps its pictures";
    EXPECT_EQ(pet->iconPet->localScale, (Vec2{0, 0}));

    // The player's actor shows that pet when it starts (a new duel's actor).
    SceneObject* actor = h.engine().CreateObject("NextPlayer", nullptr, false);
    actors::DressPlayerA(h.engine(), actor, true);
    // The actor was created inactive and is switched on after dressing, so PlayerA starts with its
    // pets in place and petIdUnlock already at 1. That number is also the index into listAnims.
    actor->SetActive(true);
    h.Frames(1);
    EXPECT_TRUE(actor->GetComponent<PlayerA>()->listAnims[1]->activeSelf());
}

TEST_F(PetPicker, ARewardedVideoUnlocksThePetAndLogsEachStep) {
    // The video must be loaded before the tap; the frame after it lets the ads manager take note.
    fakes.mediation->Fill(F::Rewarded);
    h.Frames(1);
    ChooseByTap();
    EXPECT_EQ(AdsManagerMax::Instance()->type_reward(), "video_pet");
    // The reward arrives while the video is still open and the close follows. The two seconds
    // afterwards cover the whole flight.
    fakes.mediation->Reward(F::Rewarded);
    fakes.mediation->Close(F::Rewarded);
    h.Seconds(2.0f);
    EXPECT_EQ(Pet::petIdUnlock, 0);
    // Action 1 is logged for the tap, with or without a video, and 2 joins it when the video has
    // paid out; the next test, without a video, gets 1 alone.
    EXPECT_EQ(VideoActions(), (std::vector<int>{1, 2}));
    EXPECT_EQ(fakes.journal.Of("analytics", "ads_rwd_pet_done").size(), 1u);
}

TEST_F(PetPicker, NoVideoShowsTheToastAndLeavesThePetToChoose) {
    // No video has been filled, so the tap finds none to show.
    ChooseByTap();
    h.Frames(1);
    EXPECT_TRUE(h.game().toast->object()->activeSelf());
    h.Seconds(2.0f);
    EXPECT_EQ(Pet::petIdUnlock, -1);
    EXPECT_EQ(VideoActions(), (std::vector<int>{1}));
    h.game().session.modeCur = ModePlay::MainMode;
    // Works because petIdUnlock is still -1; after a successful choice the same call would leave
    // the picker as it is.
    pet->ChangePet(true);
    h.Seconds(0.35f);
    EXPECT_EQ(pet->countPet, 1) << "the picker goes on offering";
}

}  // namespace
}  // namespace stylora
