#include <gtest/gtest.h>

#include <set>

#include "core/Toast.h"
#include "duel/PopupSkinSuggest.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/StageFixture.h"

namespace stylora {
namespace {

using test::StageFixture;

class StageTurns : public StageFixture {};

TEST_F(StageTurns, FirstGamePlaysSixTurnsOnBeachAndCountsOnlyRightPicks) {
    Start();
    std::vector<std::pair<int, std::string>> worn;
    struct Wearer {
        std::vector<std::pair<int, std::string>>* out;
        void Wear(int order, const std::string& name) { out->emplace_back(order, name); }
    } wearer{&worn};
    Subscription wearerToken = DelegateManager::dlgSkin.Add(&wearer, &Wearer::Wear);

    const std::vector<bool> picks = {true, false, true, true, false, true};
    for (bool right : picks) Pick(right);
    wearerToken.Reset();

    EXPECT_EQ(h.game().session.idTopic, 1);
    EXPECT_EQ(h.game().session.nameTopic, "Beach");
    EXPECT_EQ(stage().amountRight, 4);
    EXPECT_EQ(h.game().session.amountRight, 4);
    ASSERT_EQ(worn.size(), 6u);
    const char* slots[] = {"/Hair", "/Shirt", "/Skirts", "/Shoes", "/Hat", "/Face"};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(worn[i].first, static_cast<int>(i) + 1);
        EXPECT_TRUE(worn[i].second.ends_with(slots[i])) << worn[i].second;
        EXPECT_EQ(h.game().session.worn[i], worn[i].second);
        // A right pick wears a piece of the duel's topic, whose look sets start with its name.
        EXPECT_EQ(worn[i].second.starts_with("Beach"), picks[i]) << worn[i].second;
    }
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// A pick whose piece is missing from the catalogue is a content mistake: the
// tap is abandoned before it changes anything, so the next tap still plays.
TEST_F(StageTurns, APickWithAMissingPieceIsAbandonedAndTheNextTapStillPlays) {
    Start();
    WaitForButtons();
    const int dealt = stage().shownFailSet;
    stage().shownFailSet = 99;
    Tap(1 - stage().ran);
    ASSERT_FALSE(h.errors().empty()) << "the missing look set is refused";
    EXPECT_FALSE(stage().isChoose);
    EXPECT_EQ(stage().count, 0);
    stage().shownFailSet = dealt;
    Tap(1 - stage().ran);
    EXPECT_TRUE(stage().isChoose);
    EXPECT_EQ(stage().count, 1);
}

// A bundle bought on the special stage claims its look as a main-duel win
// (the mode changes under the stage); the stage goes on with the game it opened for.
TEST_F(StageTurns, AStageKeepsTheModeItOpenedForWhenAnotherFlowChangesIt) {
    StartMode(ModePlay::NewMode, 4);
    Pick(true);
    h.game().session.modeCur = ModePlay::MainMode;
    WaitForButtons();
    EXPECT_EQ(stage().count, 1);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
    EXPECT_TRUE(stage().imgTemplate->activeSelf()) << "still the special stage's presentation";
}

TEST_F(StageTurns, MainDuelLogsBothStartEventsBeforeTheFirstTurn) {
    Start();
    std::vector<std::string> names = EventNames();
    auto special = std::find(names.begin(), names.end(), "game_special_details");
    auto pk = std::find(names.begin(), names.end(), "game_pk_details");
    ASSERT_NE(special, names.end());
    ASSERT_NE(pk, names.end());
    // Compares positions in the same vector; both iterators were checked against end() first,
    // because a missing second event would otherwise pass as the later position.
    EXPECT_LT(special, pk);
    for (const char* event : {"game_special_details", "game_pk_details"}) {
        auto e = Events(event).at(0);
        EXPECT_EQ(std::get<int64_t>(Param(e, "status")), 0);
        EXPECT_EQ(std::get<std::string>(Param(e, "topic")), "beach");
        EXPECT_EQ(std::get<int64_t>(Param(e, "skin_id")), 0);  // a topic never played offers look set 0
    }
    EXPECT_EQ(Count("game_live_details"), 0);
}

TEST_F(StageTurns, WrongPicksCountNothingButLookAndSoundTheSame) {
    Start();
    std::vector<std::pair<bool, int>> reactions;
    struct Watcher {
        std::vector<std::pair<bool, int>>* out;
        void React(bool state, int id) { out->emplace_back(state, id); }
    } watcher{&reactions};
    Subscription watcherToken = DelegateManager::dlgAnimRightWrong.Add(&watcher, &Watcher::React);
    std::vector<int> buzzes;
    for (bool right : {true, false}) {
        WaitForButtons();
        const int before = fakes.phone->vibrations;
        Tap(right ? stage().ran : 1 - stage().ran);
        buzzes.push_back(fakes.phone->vibrations - before);
    }
    watcherToken.Reset();

    ASSERT_EQ(reactions.size(), 2u);
    for (auto [state, id] : reactions) {
        EXPECT_TRUE(state);  // the player's reaction is the happy one either way
        EXPECT_GE(id, 1);
        EXPECT_LE(id, 3);
    }
    EXPECT_EQ(buzzes, (std::vector<int>{1, 1}));
    EXPECT_EQ(stage().count, 2);
    EXPECT_EQ(stage().amountRight, 1);
    EXPECT_EQ(h.game().session.amountRight, 1);
}

TEST_F(StageTurns, ASecondTapWhileAPickIsHandledIsIgnored) {
    Start();
    WaitForButtons();
    Tap(0);
    Tap(1);  // same frame: the buttons are still at full size
    // Two seconds are not enough to finish presenting a pick, so isChoose is still set and the
    // third tap is dropped too.
    h.Seconds(2);
    Tap(0);  // the first pick is still being presented
    EXPECT_EQ(stage().count, 1);
    EXPECT_TRUE(stage().isChoose);
    // Once the buttons are back, count is still 1: the dropped taps were not kept for later.
    WaitForButtons();
    EXPECT_EQ(stage().count, 1);
}

// Which turns carry the video badge: the level and the mode decide.
struct BadgeCase {
    const char* name;
    ModePlay mode;
    int level;
    bool expectBadge;
};

class VideoBadge : public StageFixture, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(VideoBadge, AtMostOneTurnIsLockedAndTheBadgeSitsOnTheRightItem) {
    const BadgeCase& c = GetParam();
    PlayerData data;
    data.level = c.level;
    data.skins.assign(6, "");
    StoreData(data);
    if (c.mode == ModePlay::MainMode) Start();
    else StartMode(c.mode, 4);

    std::vector<int> lockedTurns;
    for (int turn = 0; turn < 6; ++turn) {
        WaitForButtons();
        UIPKCloseStage& s = stage();
        const bool left = s.videoLeft->activeSelf(), right = s.videoRight->activeSelf();
        // hasVideo and the two badges must agree in both directions, a badge without a lock
        // failing just as a lock without a badge.
        EXPECT_EQ(s.hasVideo, left || right) << "turn " << turn;
        EXPECT_FALSE(left && right);
        if (s.hasVideo) {
            lockedTurns.push_back(turn);
            EXPECT_EQ(left, s.ran == 0) << "the badge is on the right item";
        }
        Tap(1 - s.ran);  // the wrong item needs no video and clears the lock
        EXPECT_FALSE(stage().hasVideo);
    }
    if (!c.expectBadge) {
        EXPECT_TRUE(lockedTurns.empty());
    } else if (c.mode == ModePlay::NewMode) {
        // In this mode the lock sits on a fixed turn: index 2, the third.
        EXPECT_EQ(lockedTurns, std::vector<int>{2});
    } else {
        // ranVideo is the zero-based turn of the lock. Comparing the whole list also proves that
        // no second turn was locked, and the limit of 4 keeps the last turn, index 5, free.
        EXPECT_EQ(lockedTurns, std::vector<int>{stage().ranVideo});
        EXPECT_LE(stage().ranVideo, 4);
    }
    EXPECT_EQ(stage().amountRight, 0);
}

INSTANTIATE_TEST_SUITE_P(
    ByLevelAndMode, VideoBadge,
    ::testing::Values(BadgeCase{"MainLevel1", ModePlay::MainMode, 1, false},
                      BadgeCase{"MainLevel2", ModePlay::MainMode, 2, true},
                      BadgeCase{"LiveLevel1", ModePlay::LiveMode, 1, false},
                      BadgeCase{"LiveLevel3", ModePlay::LiveMode, 3, true},
                      BadgeCase{"SpecialLevel1", ModePlay::NewMode, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageTurns, TheSpecialModeOffersLookSetThreeOfItsTopic) {
    StartMode(ModePlay::NewMode, 4);
    const SkinAsset& catalogue = DataManager::Instance()->skinAssets;
    for (int turn = 0; turn < 3; ++turn) {
        WaitForButtons();
        UIPKCloseStage& s = stage();
        Image* rightItem = s.ran == 0 ? s.imgIconLeft : s.imgIconRight;
        // Look set 3 of topic 4 supplies the right item, and the turn number picks its piece: turn
        // 0 shows sprSkins[0].
        EXPECT_EQ(rightItem->sprite, catalogue.At(4, 3).sprSkins.at(static_cast<size_t>(turn)).sprite);
        // The wrong item needs no video, so the loop also gets past turn index 2, which is locked
        // in this mode.
        Tap(1 - s.ran);
    }
    EXPECT_EQ(Count("game_special_details"), 0);
    EXPECT_EQ(Count("game_live_details"), 0);
}

// Walks the main duel to its locked turn (level 2) with wrong picks.
class LockedItem : public StageFixture {
protected:
    void StartAtLockedTurn() {
        PlayerData data;
        data.level = 2;
        data.skins.assign(6, "");
        StoreData(data);
        Start();
        // The loop ends only at a locked turn, hence level 2 above: a main duel at level 1 has
        // none.
        while (true) {
            WaitForButtons();
            if (stage().hasVideo) return;
            Tap(1 - stage().ran);
        }
    }
    // Flattens the ad events into strings in log order, such as "video_reward 1 video_item_pk", so
    // that one comparison catches a missing, extra or misplaced event.
    std::vector<std::string> VideoActions() const {
        std::vector<std::string> out;
        for (auto& e : Events()) {
            if (e.name == "video_reward")
                out.push_back("video_reward " + std::to_string(std::get<int64_t>(Param(e, "action"))) + " " +
                              std::get<std::string>(Param(e, "reward")));
            else if (e.name.starts_with("ads_reward_item"))
                out.push_back(e.name);
        }
        return out;
    }
};

TEST_F(LockedItem, ARewardedVideoUnlocksTheRightItem) {
    StartAtLockedTurn();
    FillAds();
    const int before = stage().count;
    Tap(stage().ran);
    EXPECT_EQ(AdsManagerMax::Instance()->type_reward(), "video_item_pk");
    EXPECT_EQ(stage().count, before) << "nothing is worn before the video is done";
    fakes.mediation->Reward(F::Rewarded);
    fakes.mediation->Close(F::Rewarded);
    h.Frames(3);
    EXPECT_EQ(stage().count, before + 1);
    EXPECT_EQ(stage().amountRight, 1);
    EXPECT_FALSE(stage().hasVideo);
    EXPECT_EQ(VideoActions(), (std::vector<std::string>{
                                  "video_reward 1 video_item_pk", "ads_reward_item_pk_click",
                                  "video_reward 2 video_item_pk", "ads_reward_item_pk_click",
                                  "ads_reward_item_pk_show", "video_reward 3 video_item_pk"}));
}

TEST_F(LockedItem, WithoutAVideoTheToastShowsAndThePickIsUndone) {
    StartAtLockedTurn();
    const int before = stage().count;
    Tap(stage().ran);
    EXPECT_TRUE(h.game().toast->object()->activeSelf());
    EXPECT_FALSE(stage().isChoose);
    EXPECT_EQ(stage().count, before);
    EXPECT_EQ(VideoActions(), (std::vector<std::string>{"video_reward 1 video_item_pk", "ads_reward_item_pk_click"}));
    // The buttons come back and either item can be taken again.
    h.Seconds(0.6f);
    EXPECT_TRUE(ButtonsReady());
    Tap(1 - stage().ran);
    EXPECT_EQ(stage().count, before + 1);
}

TEST_F(LockedItem, AVideoEndingAfterAReloadTouchesNoStage) {
    StartAtLockedTurn();
    FillAds();
    Tap(stage().ran);
    // Without a video on screen the late callbacks below would prove nothing, so the test stops
    // here.
    ASSERT_EQ(fakes.mediation->shows[F::Rewarded], 1);
    // The player leaves for home while the video plays.
    h.engine().LoadScene(GameManager::kSceneName);
    h.Frames(2);
    fakes.mediation->Reward(F::Rewarded);
    fakes.mediation->Close(F::Rewarded);
    h.Frames(3);
    // The reward arrives for a stage that is gone, so it must not log the unlock; stage() below is
    // already the new one.
    EXPECT_EQ(Count("ads_reward_item_pk_show"), 0);
    EXPECT_EQ(stage().count, 0) << "the new stage starts fresh";
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST_F(LockedItem, TestModeTakesTheLockedItemWithoutAVideo) {
    StartAtLockedTurn();
    h.game().testMode = true;
    // A video is ready on purpose: zero shows then come from test mode and not from a lack of ads.
    FillAds();
    const int before = stage().count;
    Tap(stage().ran);
    EXPECT_EQ(stage().count, before + 1);
    EXPECT_EQ(stage().amountRight, 1);
    EXPECT_EQ(fakes.mediation->shows[F::Rewarded], 0);
    EXPECT_TRUE(VideoActions().empty());
}

// The look-set progress of the duel's topic, stepped once per duel at turn 6.
class Progress : public StageFixture {
protected:
    // The duel topic (Beach) with look sets unlocked as given.
    void UnlockOnly(const std::set<int>& unlocked) {
        // Edits the catalogue in memory. With {0, 1, 2, 4} look set 3 gets isLock true, since
        // count() returns 0 for it.
        auto& sets = DataManager::Instance()->skinAssets.topics.at(1).Skins;
        for (size_t i = 0; i < sets.size(); ++i) sets[i].isLock = !unlocked.count(static_cast<int>(i));
    }
    std::vector<SkinOrders>& Orders() { return DataManager::Instance()->playerData.ListSkinOrders; }
};

TEST_F(Progress, TheFirstDuelOnATopicCreatesItsEntryAtTurnSix) {
    Start();
    UIPKCloseStage& s = stage();
    s.count = 4;
    EXPECT_EQ(s.StepLookSetProgress(1), 0);
    EXPECT_TRUE(Orders().empty()) << "only turn 6 steps the progress";
    s.count = 5;
    EXPECT_EQ(s.StepLookSetProgress(1), 0);
    ASSERT_EQ(Orders().size(), 1u);
    EXPECT_EQ(Orders()[0], SkinOrders(1, 1));
    EXPECT_NE(h.engine().prefs().GetString(PlayerPrefManager::PlayerData).find("\"ListSkinOrders\":[{\"idTopic\":1,\"idSkin\":1}]"),
              std::string::npos);
    s.StepLookSetProgress(1);
    EXPECT_EQ(Orders().size(), 1u) << "once per duel";
}

// Reading the look set a side shows never saves, even on turn 6; the step
// saves the stepped progress once a duel and returns the look set shown.
TEST_F(Progress, TheLookupNeverSavesAndTheStepSavesOnceADuel) {
    struct Case {
        const char* name;
        std::set<int> unlocked;  // the duel topic's
        std::vector<SkinOrders> orders;
        int topic, shows;
        std::vector<SkinOrders> after;  // as the step leaves them; equal to orders: nothing saved
    };
    const Case cases[] = {
        {"first duel on the topic", {0, 1, 2, 3, 4, 5}, {}, 1, 0, {SkinOrders(1, 1)}},
        {"past a locked look set", {0, 1, 2, 4, 5}, {SkinOrders(1, 2)}, 1, 4, {SkinOrders(1, 4)}},
        {"onto a look set past the unlocked ones, still shown", {0, 1, 2, 4}, {SkinOrders(1, 2)}, 1, 4, {SkinOrders(1, 4)}},
        {"a wrong topic's entry steps the duel topic", {0, 1, 2, 3, 4, 5}, {SkinOrders(1, 1), SkinOrders(2, 3)}, 2, 2,
         {SkinOrders(1, 4), SkinOrders(2, 3)}},
        {"a wrong topic without an entry steps nothing", {0, 1, 2, 3, 4, 5}, {SkinOrders(1, 2)}, 2, 0, {SkinOrders(1, 2)}},
        {"past every unlocked look set: the one drawn, no step", {0}, {SkinOrders(1, 6)}, 1, 0, {SkinOrders(1, 6)}},
    };
    Start();
    for (auto& set : DataManager::Instance()->skinAssets.topics.at(2).Skins) set.isLock = false;
    UIPKCloseStage& s = stage();
    auto saves = [&] {
        const auto writes = h.RecordsOf("prefs");
        return std::count_if(writes.begin(), writes.end(), [](const auto& r) { return r["key"] == "PlayerData"; });
    };
    for (const Case& c : cases) {
        UnlockOnly(c.unlocked);
        Orders() = c.orders;
        s.count = 5;
        s.saveOneTime = false;
        s.idSkinMax = -1;
        const auto before = saves();
        for (int topic : {1, 2, c.topic}) s.GetIdTopicUnlock(topic);
        EXPECT_EQ(Orders(), c.orders) << c.name;
        EXPECT_EQ(saves(), before) << c.name << ": the lookup saved";
        EXPECT_FALSE(s.saveOneTime) << c.name;

        EXPECT_EQ(s.StepLookSetProgress(c.topic), c.shows) << c.name;
        EXPECT_EQ(Orders(), c.after) << c.name;
        const bool stepped = c.after != c.orders;
        EXPECT_EQ(saves(), before + (stepped ? 1 : 0)) << c.name;
        for (int topic : {1, 2}) s.StepLookSetProgress(topic);
        EXPECT_EQ(saves(), before + (stepped ? 1 : 0)) << c.name << ": once a duel";
    }
}

TEST_F(Progress, AnEntryAdvancesToTheNextUnlockedLookSet) {
    Start();
    UnlockOnly({0, 1, 2, 4, 5});
    Orders() = {SkinOrders(1, 2)};
    UIPKCloseStage& s = stage();
    s.count = 5;
    EXPECT_EQ(s.StepLookSetProgress(1), 4);  // look set 3 is locked
    EXPECT_EQ(Orders()[0].idSkin, 4);
    // Other topics offer the look set before their own progress.
    for (auto& set : DataManager::Instance()->skinAssets.topics.at(2).Skins) set.isLock = false;
    Orders().emplace_back(2, 3);
    EXPECT_EQ(s.GetIdTopicUnlock(2), 2);
}

TEST_F(Progress, TheSixthPieceIsTheOneShownWhenItsStepPassesTheLastUnlockedLookSet) {
    Start();
    UnlockOnly({0, 1, 2, 4});  // four unlocked: the step from 2 lands on 4, past them
    for (int turn = 0; turn < 5; ++turn) Pick(true);
    WaitForButtons();
    UIPKCloseStage& s = stage();
    // Turn 6 set up with the duel's topic on the left, so its lookup takes the step.
    for (int tries = 0; tries < 32 && (tries == 0 || s.ran != 0); ++tries) {
        Orders() = {SkinOrders(1, 2)};
        s.saveOneTime = false;
        s.idSkinMax = -1;
        s.UpdateSkinImgRight(0);
    }
    ASSERT_EQ(s.ran, 0);
    ASSERT_EQ(Orders()[0].idSkin, 4);
    Tap(0);
    h.Frames(1);
    const auto& sets = DataManager::Instance()->skinAssets.topics.at(1).Skins;
    EXPECT_EQ(h.game().session.worn.at(5), SlotSkinName(sets.at(4).nameTopic, Skin::Face)) << "the piece turn 6 showed is worn";
    EXPECT_EQ(s.count, 6);
}

TEST_F(Progress, PastTheUnlockedLookSetsTheStartEventsCarrySkinIdMinusOne) {
    PlayerData data;
    data.skins.assign(6, "");
    data.ListSkinOrders = {SkinOrders(1, 6)};
    StoreData(data);
    Start();
    for (const char* event : {"game_special_details", "game_pk_details"})
        EXPECT_EQ(std::get<int64_t>(Param(Events(event).at(0), "skin_id")), -1) << event;
    EXPECT_EQ(h.game().session.idChar1, -1);
    // The turns still offer a look set: one drawn among the unlocked ones.
    WaitForButtons();
    EXPECT_GE(stage().idSkinMax, 0);
    EXPECT_EQ(Orders()[0].idSkin, 6);
}

TEST_F(Progress, APlayerPastEveryUnlockedLookSetGetsNoSuggestion) {
    PlayerData data;
    data.skins.assign(6, "");
    data.ListSkinOrders = {SkinOrders(1, 6)};
    StoreData(data);
    StartMode(ModePlay::MainMode, 1, false);
    // Longer than the 1.6 seconds after which the next test finds the popup open, so a null here
    // means it was not coming.
    h.Seconds(3);
    EXPECT_EQ(PopupManager::Instance()->FindPopup(PopupType::PopupSkinSuggest), nullptr);
}

TEST_F(Progress, OtherwiseTheSuggestionOpensAfterTheBlockedPause) {
    StartMode(ModePlay::LiveMode, 2, false);
    EXPECT_TRUE(h.game().NoClick->activeSelf());
    h.Seconds(1.6f);
    EXPECT_FALSE(h.game().NoClick->activeSelf());
    SceneObject* popup = PopupManager::Instance()->FindPopup(PopupType::PopupSkinSuggest);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(popup->GetComponent<PopupSkinSuggest>()->txtTopic->text,
              DataManager::Instance()->skinAssets.At(2, 0).nameTopicEditor);
}

}  // namespace
}  // namespace stylora
