/*
 * Puts the player in a new look set in two ways and follows what that changes: the skins on both
 * actors, the player's record and the album. A claim is left in DataManager's fields and picked up
 * by the scene that loads next, so those fields must be set before LoadScene. An unlock is called
 * on the running game instead. The album entry follows about a second after the look is put on, so
 * the tests step the clock before they count entries.
 */
#include <gtest/gtest.h>

#include "core/PlayerPrefManager.h"
#include "scenes/CharacterBuilders.h"
#include "support/CharacterStage.h"
#include "support/GameHarness.h"

namespace stylora {
namespace {

using Look = std::vector<std::string>;

// Copied into a vector so that it compares directly with player().skins and with Entries.
Look LookOf(const std::string& lookSet) {
    auto a = actors::DefaultLook(lookSet);
    return Look(a.begin(), a.end());
}

// The slot skins that the actor has been told to combine. Entries before kFirstSlotEntry are not
// part of a look and are skipped, which leaves a list that LookOf can match. The result is a copy,
// so one taken before a change still shows the old look afterwards.
Look Entries(SceneObject* actor) {
    auto& list = actor->GetChild(0)->GetComponent<CombinedSkinCustom>()->skinsToCombine;
    return Look(list.begin() + CombinedSkinCustom::kFirstSlotEntry, list.end());
}

// Reads the slot from the renderer itself. Entries shows what was asked for, this shows what
// reached the skeleton, and the first test checks both.
std::string Worn(SceneObject* actor, const char* slot) {
    return test::CharacterStage::Worn(*actor->GetChild(0)->GetComponent<SkeletonRenderer>(), slot);
}

class ClaimedLooks : public ::testing::Test {
protected:
    ClaimedLooks() {
        // Set before Start so that the game finds it there when it starts.
        h.engine().prefs().SetInt(PlayerPrefManager::First_Open, 1);
        h.Start();
    }
    PlayerData& player() { return DataManager::Instance()->playerData; }
    // What a claim on the win-reward screen leaves behind before it reloads the scene.
    void ReloadAfterClaim(int idRewardCur, Look rivalLook) {
        // Counts from 1: the value 2 claims unlockRewards[1].
        player().idRewardCur = idRewardCur;
        DataManager::skinsPlayerB = std::move(rivalLook);
        DataManager::isClaimSkin = true;
        h.engine().LoadScene(GameManager::kSceneName);
        // Frames in which the new scene starts and acts on the claim.
        h.Frames(3);
    }
    test::GameHarness h;
};

TEST_F(ClaimedLooks, ClaimBranchAfterAReloadOpensTheWonShowInTheClaimedLook) {
    ASSERT_GE(player().unlockRewards.size(), 2u);
    const std::string claimed = player().unlockRewards[1].nameTopic;
    const size_t album = player().ListPlayerSkins.size();
    ReloadAfterClaim(2, LookOf("Cosplay6"));

    // Fetched after the reload, so that it is the new scene's game and not the one that was put
    // away.
    GameManager& game = h.game();
    EXPECT_FALSE(game.UIHome->activeSelf()) << "the home screen of the first step is put away again";
    EXPECT_TRUE(game.UIPKLiveMain->activeSelf());
    EXPECT_EQ(game.session.amountRight, 6);
    EXPECT_EQ(game.session.modeCur, ModePlay::MainMode);
    EXPECT_EQ(game.playerA->localScale, (Vec2{90, 90}));
    EXPECT_TRUE(game.playerB->activeSelf());
    EXPECT_EQ(Entries(game.playerA), LookOf(claimed));
    EXPECT_EQ(Worn(game.playerA, "skirt"), claimed + "/Skirts");
    EXPECT_EQ(player().skins, LookOf(claimed));
    EXPECT_NE(h.engine().prefs().GetString(PlayerPrefManager::PlayerData).find(claimed + "/Hat"), std::string::npos)
        << "the new look is saved";
    EXPECT_EQ(Entries(game.playerB), LookOf("Cosplay6"));
    EXPECT_EQ(Worn(game.playerB, "hat"), "Cosplay6/Hat") << "the rival wears the remembered look";

    // Just past the second that the album save waits.
    h.Seconds(1.05f);
    ASSERT_EQ(player().ListPlayerSkins.size(), album + 1);
    EXPECT_EQ(player().ListPlayerSkins.back().skins, LookOf(claimed));
    EXPECT_GE(player().ListPlayerSkins.back().idDance, 1);
    EXPECT_LE(player().ListPlayerSkins.back().idDance, 4);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST_F(ClaimedLooks, ARewardIndexOutsideTheTrackAbandonsTheStepWithALoggedError) {
    const Look before = player().skins;
    // Both sides of the range. As the index counts from 1, 0 would mean the entry before the
    // first, and 99 lies beyond the last.
    for (int bad : {0, 99}) {
        ReloadAfterClaim(bad, LookOf("Cosplay6"));
        EXPECT_FALSE(h.errors().empty()) << bad;
        EXPECT_EQ(player().skins, before) << bad;
        h.Frames(2);  // the game goes on
        EXPECT_EQ(h.game().session.amountRight, 6);
    }
}

TEST_F(ClaimedLooks, FewerThanSixRivalNamesKeepThePlayersClaimButLeaveTheRival) {
    const std::string claimed = player().unlockRewards[0].nameTopic;
    // Taken from the scene before the reload and compared with the rival of the scene after it, so
    // the test also relies on the rival starting each scene in the same skins.
    const Look rivalBefore = Entries(h.game().playerB);
    // Two names where six are needed. The player's claim still goes through; the rival's change is
    // dropped as a whole, not applied for the two names given.
    ReloadAfterClaim(1, {"Bar1/Hair", "Bar1/Shirt"});
    EXPECT_FALSE(h.errors().empty());
    EXPECT_EQ(player().skins, LookOf(claimed));
    EXPECT_EQ(Entries(h.game().playerB), rivalBefore);
}

TEST_F(ClaimedLooks, UnlockWithoutStateLeavesTheRivalAndTwoSavesGiveTwoEntries) {
    GameManager& game = h.game();
    // A remembered rival look is put in place on purpose, to show that passing false to
    // SetSkinUnlock leaves it unused.
    DataManager::skinsPlayerB = LookOf("Cosplay6");
    const Look rivalBefore = Entries(game.playerB);
    const size_t album = player().ListPlayerSkins.size();
    game.SetSkinUnlock("Party6", false);
    EXPECT_EQ(Entries(game.playerB), rivalBefore);
    EXPECT_EQ(Entries(game.playerA), LookOf("Party6"));

    // The two saves overlap. The unlock's save starts at 0 s and lands at about 1 s, the second
    // starts at 0.5 s and lands at about 1.5 s. The counts are read at 1.05 s and 1.55 s, so a
    // save that cancelled or restarted the one before it would show up.
    h.Seconds(0.5f);
    game.SavePlayerAlbum();
    h.Seconds(0.55f);
    EXPECT_EQ(player().ListPlayerSkins.size(), album + 1) << "the unlock's own save";
    h.Seconds(0.5f);
    EXPECT_EQ(player().ListPlayerSkins.size(), album + 2) << "both saves within a second append";
}

TEST_F(ClaimedLooks, UnlockFirstClosesTheCurtainThenStartsTheShowAgainstALosingRival) {
    GameManager& game = h.game();
    test::ScriptedStage stage;
    // The rival's losing clothes come from this topic list, and topic 0 is the Bar one that the
    // last check looks for.
    stage.topics = {0};
    DressUpStage::SetCurrent(&game, &stage);
    game.PKUnlockCharFirst("School6");
    EXPECT_EQ(game.curtain->state().currentName(), "Close");
    // The change happens behind the closed curtain between 0.7 s and 0.85 s: the home screen is
    // still up at the first time, the show is up at the second.
    h.Seconds(0.7f);
    EXPECT_TRUE(game.UIHome->activeSelf());
    h.Seconds(0.15f);
    EXPECT_FALSE(game.curtain->object()->activeSelf());
    EXPECT_TRUE(game.UIPKLiveMain->activeSelf());
    EXPECT_EQ(game.session.amountRight, 6);
    EXPECT_EQ(player().skins, LookOf("School6"));
    h.Seconds(0.3f);
    // With a start position of 0, rfind tests for a prefix: "Bar1/Shirt" gives 0 and
    // "Party1/Shirt" gives npos.
    EXPECT_EQ(Worn(game.playerB, "shirt").rfind("Bar", 0), 0u) << "the rival in losing Bar clothes";
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

}  // namespace
}  // namespace stylora
