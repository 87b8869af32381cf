/*
 * Checks the characters' actor components in a bare test stage: reactions, verdict poses, dances,
 * the rival's clothes, pets and the home character. Actors are built inactive, dressed, then
 * activated, after which the tests raise events on the static DelegateManager hub and read the
 * skeleton's current animation or worn skins. Time moves only when a test steps the harness, so
 * each check falls at a chosen moment. Pet choice, skinsPlayerB and the DressUpStage link are
 * static state shared between actors.
 */
#include <gtest/gtest.h>

#include "characters/AnimRightWrong.h"
#include "characters/ChangeAnim.h"
#include "characters/DanceShow.h"
#include "characters/PlayerA.h"
#include "characters/PlayerB.h"
#include "characters/PlayerHome.h"
#include "platform/Errors.h"
#include "scenes/CharacterBuilders.h"
#include "support/CharacterStage.h"

namespace stylora {
namespace {

class CharacterActors : public ::testing::Test {
protected:
    test::CharacterStage stage;
    Engine& e = stage.h.engine();

    // Builds an actor inactive so that all its components are attached before activation, then
    // runs two frames so their start code has taken effect. Callers can therefore raise hub events
    // straight away.
    SceneObject* Actor(const char* name, bool player) {
        SceneObject* actor = e.CreateObject(name, nullptr, false);
        if (player) actors::DressPlayerA(e, actor, true);
        else actors::DressPlayerB(e, actor, true);
        actor->SetActive(true);
        stage.h.Frames(2);
        return actor;
    }
    static SkeletonRenderer& SkeletonOf(SceneObject* actor) {
        return *actor->GetChild(0)->GetComponent<SkeletonRenderer>();
    }
    static std::string Playing(SceneObject* actor) { return SkeletonOf(actor).state().currentName(); }
    static bool IsIdle(const std::string& name) { return name == "Idle" || name == "Idle2" || name == "Idle3"; }
};

TEST_F(CharacterActors, PickReactionIsCappedAndHoldsForItsWholeLength) {
    SceneObject* player = Actor("PlayerA", true);
    EXPECT_TRUE(IsIdle(Playing(player))) << "an idle a frame after the start";
    auto* reaction = player->GetChild(0)->GetComponent<AnimRightWrong>();

    // Reaction number 7 is capped to the highest one, so Right_3 plays rather than a missing
    // Right_7.
    DelegateManager::DlgAnimRightWrong(true, 7);
    EXPECT_EQ(Playing(player), "Right_3");
    stage.h.Seconds(1.0f);
    DelegateManager::DlgAnimRightWrong(false, 1);
    EXPECT_EQ(Playing(player), "Right_3") << "a second pick within 1.2 s is ignored";
    // This brings the total to 1.25 s after the first pick, just past the 1.2 s hold, so isClick
    // is clear and the next pick is taken.
    stage.h.Seconds(0.25f);
    EXPECT_TRUE(IsIdle(Playing(player)));
    EXPECT_FALSE(reaction->isClick);
    DelegateManager::DlgAnimRightWrong(false, 2);
    EXPECT_EQ(Playing(player), "Wrong_2");
}

TEST_F(CharacterActors, AReactionTheSkeletonLacksDoesNotLockLaterOnes) {
    SceneObject* player = Actor("PlayerA", true);
    DelegateManager::DlgAnimRightWrong(true, 0);  // "Right_0" does not exist
    EXPECT_FALSE(stage.h.errors().empty());
    // No time passes since the failed pick. If the missing animation had set the hold, this pick
    // would be ignored and Right_1 would not play.
    DelegateManager::DlgAnimRightWrong(true, 1);
    EXPECT_EQ(Playing(player), "Right_1");
}

TEST_F(CharacterActors, VerdictAndDancesFollowTheHub) {
    SceneObject* player = Actor("PlayerA", true);
    SceneObject* rival = Actor("PlayerB", false);
    struct Case { int verdict; const char* player; const char* rival; };
    // The verdict is given from the player's side: 0 means the player wins and the rival loses, 1
    // the reverse. Both actors hear the same event and must answer with opposite poses.
    for (Case c : {Case{0, "Win", "Lose"}, Case{1, "Lose", "Win"}}) {
        DelegateManager::DlgAnimWinLose(c.verdict);
        EXPECT_EQ(Playing(player), c.player) << c.verdict;
        EXPECT_EQ(Playing(rival), c.rival) << c.verdict;
    }
    DelegateManager::DlgDance(5);
    EXPECT_EQ(Playing(player), "Dance_5");
    EXPECT_EQ(Playing(rival), "Dance_5");
    EXPECT_TRUE(SkeletonOf(rival).state().current()->loop);
}

TEST_F(CharacterActors, RivalClothesGoThroughDlgSkinBOnlyForSlotsOneToSix) {
    SceneObject* rivalActor = Actor("PlayerB", false);
    auto* rival = rivalActor->GetComponent<PlayerB>();
    struct Raise { int order; std::string name; };
    std::vector<Raise> raised;
    struct Listener {
        std::vector<Raise>* out;
        void On(int order, const std::string& name) { out->push_back({order, name}); }
    } listener{&raised};
    // The hub calls back into a local object, so the token is declared after the listener and is
    // reset before the test ends.
    Subscription listenerToken = DelegateManager::dlgSkinB.Add(&listener, &Listener::On);

    // Slots 0 and 7 lie just outside the valid range 1 to 6 and must raise nothing.
    rival->SetClothes("Party6", 0);
    rival->SetClothes("Party6", 7);
    EXPECT_TRUE(raised.empty());
    rival->SetClothes("Party6", 3);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].name, "Party6/Skirts");

    raised.clear();
    EXPECT_THROW(rival->SetSkinFail(), LookupError) << "no stage: nothing to draw losing topics from";
    EXPECT_EQ(raised.size(), 0u);

    test::ScriptedStage losing;
    losing.topics = {1, 5};
    SceneObject* stageObject = e.CreateObject("Stage");
    // With two losing topics the six slots alternate: 1, 3 and 5 get Beach clothes, 2, 4 and 6 get
    // Festival ones.
    DressUpStage::SetCurrent(stageObject->AddComponent<DanceShow>(), &losing);  // any component owns the link
    rival->SetSkinFail();
    ASSERT_EQ(raised.size(), 6u);
    for (int slot = 1; slot <= 6; ++slot) {
        const Raise& r = raised[static_cast<size_t>(slot - 1)];
        EXPECT_EQ(r.order, slot);
        std::string topic = slot % 2 ? "Beach" : "Festival";
        // rfind with position 0 can match only at the start, so a result of 0 means the name
        // begins with the topic.
        EXPECT_EQ(r.name.rfind(topic, 0), 0u) << r.name;
        std::string piece = "/";  // appended, not prepended: GCC 12 warns falsely on "/" + name
        piece += SkinName(static_cast<Skin>(slot));
        EXPECT_TRUE(r.name.ends_with(piece)) << r.name;
    }
    // Clothes appear after a delayed rebuild, so the worn skin is read 0.3 s later. The hat is
    // slot 5, hence raised[4].
    stage.h.Seconds(0.3f);
    EXPECT_EQ(test::CharacterStage::Worn(SkeletonOf(rivalActor), "hat"), raised[4].name) << "the rival wears them";

    rival->SetSkinPlayerB();
    ASSERT_EQ(DataManager::skinsPlayerB->size(), 6u);
    EXPECT_EQ(DataManager::skinsPlayerB->at(0), raised[0].name);
    listenerToken.Reset();
    e.Destroy(stageObject);
    stage.h.Frames(1);
    EXPECT_EQ(DressUpStage::Current(), nullptr) << "the link dies with its stage";
}

TEST_F(CharacterActors, ThePetShowsOnlyWhenChosenBeforeThePlayerStarts) {
    SceneObject* without = Actor("PlayerA", true);
    auto* a = without->GetComponent<PlayerA>();
    EXPECT_FALSE(a->balloon->activeSelf());
    for (auto* pet : a->listAnims) EXPECT_FALSE(pet->activeSelf());

    // The choice is static and read when an actor starts, so it is set before the second actor is
    // built. The value is also the index into listAnims.
    Pet::petIdUnlock = 2;
    auto* b = Actor("PlayerA2", true)->GetComponent<PlayerA>();
    EXPECT_TRUE(b->balloon->activeSelf());
    EXPECT_TRUE(b->listAnims[2]->activeSelf());
    EXPECT_FALSE(b->listAnims[1]->activeSelf());
}

TEST_F(CharacterActors, HomeCharacterStandsOnItsBaseOnlyOnLevelOne) {
    for (int level : {1, 2}) {
        stage.data->playerData.level = level;
        SceneObject* home = actors::BuildPlayerHome(e, nullptr, {0, 0}, 90);
        stage.h.Frames(1);
        EXPECT_EQ(home->GetComponent<PlayerHome>()->bodyBase->activeSelf(), level == 1) << level;
        // Each level needs a freshly started character, so the old one is destroyed and a frame
        // run before the next is built.
        e.Destroy(home);
        stage.h.Frames(1);
    }
}

TEST_F(CharacterActors, DanceShowAlternatesIdlesAndWholeDances) {
    SceneObject* home = actors::BuildPlayerHome(e, nullptr, {0, 0}, 90);
    // The home character keeps its girl at child 1, unlike the duel actors, whose skeleton is at
    // child 0.
    SkeletonRenderer& girl = *home->GetChild(1)->GetComponent<SkeletonRenderer>();
    stage.h.Frames(2);
    EXPECT_TRUE(IsIdle(girl.state().currentName()));
    stage.h.Seconds(2.05f);
    const std::string dance = girl.state().currentName();
    ASSERT_EQ(dance.rfind("Dance_", 0), 0u) << dance;
    // The two waits straddle the end of the dance: 0.1 s before it the dance must still play, 0.1
    // s after it an idle must be back.
    stage.h.Seconds(girl.AnimationDuration(dance) - 0.1f);
    EXPECT_EQ(girl.state().currentName(), dance) << "the dance plays to its end";
    stage.h.Seconds(0.2f);
    EXPECT_TRUE(IsIdle(girl.state().currentName()));
}

}  // namespace
}  // namespace stylora
