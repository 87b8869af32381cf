/*
 * Plays the live show in the real game with fake services, from its opening through the rounds and
 * the verdict to the way out. Some tests play the picks on the stage, others call OpenShow with a
 * ready number of right picks, which the show reads from the session. Progress is followed through
 * the show's public fields, the logged events and the stored record. The home button comes after
 * the verdict, so waiting for it also makes the verdict's results ready to check, and LeaveShow
 * does that wait itself. Scene reloads replace the game's objects, so show() and h.game() are
 * asked again after one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "characters/CombinedSkinCustom.h"
#include "characters/Portrait.h"
#include "core/PlayerPrefManager.h"
#include "live/LiveFixture.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace stylora::test {
namespace {

using LiveShow = LiveFixture;

// A fresh install's whole first game: the stage, the show, the reward screen, home.
TEST_F(LiveShow, SixRightPicksWinTheFirstGameWhichEndsAtHome) {
    // Starts without a stored record, which is why the game logs level_1 and ends at level 2.
    Start();
    for (int turn = 0; turn < 6; ++turn) Pick(true);
    ASSERT_TRUE(h.StepUntil([&] { return h.game().UIPKLiveMain->activeSelf(); }, 20));
    WaitForHomeButton();
    EXPECT_EQ(Count("player_win"), 1);
    EXPECT_EQ(Count("player_lose"), 0);
    EXPECT_EQ(show().txtPlayerWin->text, "You Win");
    EXPECT_EQ(show().winlose, 1);
    EXPECT_EQ(show().count, 4);
    EXPECT_GT(show().pointASum, show().pointBSum) << "the rounds agree with six right picks";
    // The two bars share one whole: what one girl gains the other loses.
    EXPECT_NEAR(show().sliderA->value() + show().sliderB->value(), 1, 1e-4);
    EXPECT_GE(show().NumberCounterView->Value(), 3000);
    EXPECT_LE(show().NumberCounterView->Value(), 5000);
    EXPECT_EQ(Count("game_pk_details"), 2);  // the stage's start and the show's end

    LeaveShow();
    // The event carries the level just played, while the record read at the end already holds the
    // next one.
    EXPECT_EQ(Count("level_1"), 1);
    EXPECT_EQ(Count("back_home"), 1);
    ASSERT_TRUE(h.game().UIWinReward->activeSelf());
    EXPECT_FALSE(h.game().UIPKLiveMain->activeSelf());
    ASSERT_TRUE(h.StepUntil([&] { return reward()->btnNext->localScale.x > 0.99f; }, 6));
    h.Seconds(0.6f);  // the percentage's count
    // One piece of the six in a look set counts as 17 %.
    EXPECT_EQ(reward()->txtPercent->text, "17%");
    EXPECT_EQ(h.engine().prefs().GetInt(PlayerPrefManager::First_Open), 1);

    h.Tap("UIWinReward.btnNext");
    // Instance() is tested first, so h.game() is read only once a game manager exists.
    ASSERT_TRUE(h.StepUntil([&] { return GameManager::Instance() && h.game().UIHome->activeSelf(); }, 5));
    // Read from the settings store and not from memory, so it shows what the next start would
    // find.
    const PlayerData stored = Stored();
    EXPECT_EQ(stored.level, 2);
    EXPECT_EQ(stored.countSkinReward, 1);
    ASSERT_EQ(stored.ListPlayerSkins.size(), 1u);
    EXPECT_EQ(stored.ListPlayerSkins[0].skins, stored.skins) << "the worn look is the player's look and in the album";
    EXPECT_EQ(Count("ui_reward_close"), 1);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// The badges over the bars and the rival's waiting panel picture the two girls
// on the stage in the looks they wear in the show; the rival's look is the one
// the stage's finish gave her, unchanged to the verdict.
TEST_F(LiveShow, TheBadgesPictureTheGirlsOnStageInTheirShowLooks) {
    Start();
    for (int turn = 0; turn < 6; ++turn) Pick(true);
    ASSERT_TRUE(h.StepUntil([&] { return h.game().UIPKLiveMain->activeSelf(); }, 20));
    // The skin list sits on the actor's first child, not on the actor. It is returned by value, so
    // rivalAtTheFinish is a copy that later changes to the rival cannot alter.
    auto look = [](SceneObject* actor) { return actor->GetChild(0)->GetComponent<CombinedSkinCustom>()->skinsToCombine; };
    const auto rivalAtTheFinish = look(h.game().playerB);
    // Uses EXPECT with fallbacks because ASSERT cannot be used in a function that returns a value.
    // A missing badge or portrait gives an empty list, and the comparison then fails without a
    // null access.
    auto pictured = [&](const std::string& path) {
        SceneObject* badge = h.engine().FindPath(path);
        EXPECT_NE(badge, nullptr) << path;
        Portrait* portrait = badge ? badge->GetComponent<Portrait>() : nullptr;
        EXPECT_NE(portrait, nullptr) << path << " pictures nobody";
        return portrait ? portrait->picture->skinsToCombine : std::vector<std::string>{};
    };
    const std::string show = h.game().UIPKLiveMain->Path();
    h.Frames(2);
    // Checked soon after the show opens, while the waiting panel is the place that pictures the
    // rival; the name bar is checked after the verdict.
    EXPECT_EQ(pictured(show + "/WaitPlayerB/Avatar"), rivalAtTheFinish);
    WaitForHomeButton();
    EXPECT_EQ(look(h.game().playerB), rivalAtTheFinish);
    EXPECT_EQ(pictured(show + "/BarName/AvatarB"), rivalAtTheFinish);
    EXPECT_EQ(pictured(show + "/BarName/AvatarA"), look(h.game().playerA));
    EXPECT_EQ(look(h.game().playerA)[CombinedSkinCustom::kFirstSlotEntry], h.game().session.worn.at(0)) << "her own pick";
}

// Two right picks are one short of the duel's three, so this follows the losing side: its event,
// verdict text, panel, points and the scales of both girls.
TEST_F(LiveShow, TwoRightPicksLoseToTheRival) {
    Start();
    for (int turn = 0; turn < 6; ++turn) Pick(turn < 2);
    ASSERT_TRUE(h.StepUntil([&] { return h.game().UIPKLiveMain->activeSelf(); }, 20));
    // DANCE bounces the topic's background for a moment while the girls dance.
    h.Seconds(6);
    // The backgrounds are indexed by topic; at() throws if the topic has none.
    const Animator* bounce = show().Backgrounds.at(static_cast<size_t>(h.game().session.idTopic))->GetComponent<Animator>();
    ASSERT_NE(bounce, nullptr);
    h.Tap("UIPKLive.btnTap");
    h.Frames(1);
    // A tap starts the bounce and locks the button. Both are undone within about 0.3 s, so a
    // second tap cannot start another bounce on top of the first.
    EXPECT_TRUE(bounce->enabled());
    EXPECT_FALSE(show().btnTap->interactable);
    h.Seconds(0.3f);
    EXPECT_FALSE(bounce->enabled());
    EXPECT_TRUE(show().btnTap->interactable);
    WaitForHomeButton();
    EXPECT_EQ(Count("player_lose"), 1);
    EXPECT_EQ(Count("player_win"), 0);
    EXPECT_EQ(show().txtPlayerWin->text, "Mia Win");
    EXPECT_TRUE(show().uiLose->activeSelf());
    EXPECT_FALSE(show().uiWin->activeSelf());
    EXPECT_LT(show().pointASum, show().pointBSum);
    // The rival won, so she gets the winner's scale and the player the loser's.
    EXPECT_EQ(h.game().playerB->localScale.x, UIPKLive::kWinnerScale);
    EXPECT_EQ(h.game().playerA->localScale.x, UIPKLive::kLoserScale);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// A show the player dances alone has no rival: no rival's bar or points, and a
// lost verdict names nobody (the duel's rival name would point at an empty stage).
TEST_F(LiveShow, AloneOnStageTheShowNamesNoAbsentRival) {
    // A null lostVerdict means that the duel's text is expected, built from the rival's name in
    // the session.
    struct Case {
        ModePlay mode;
        bool rivalShown;
        const char* lostVerdict;
    };
    for (const Case c : {Case{ModePlay::MainMode, true, nullptr}, Case{ModePlay::NewMode, false, "Not this time"},
                         Case{ModePlay::LiveMode, false, "Not this time"}}) {
        // Names the mode in the failure messages of the checks below, which are the same for all
        // three.
        SCOPED_TRACE(static_cast<int>(c.mode));
        OpenShow(c.mode, 1);
        // winlose stays 0 until the verdict, then becomes 1 for a win or 2 for a loss. One right
        // pick is too few in each of these modes.
        ASSERT_TRUE(h.StepUntil([&] { return show().winlose != 0; }, 30));
        EXPECT_EQ(show().winlose, 2);
        EXPECT_EQ(show().txtPlayerWin->text, c.lostVerdict ? c.lostVerdict : h.game().session.namePlayer + " Win");
        // Looks at the whole parent chain, so a bar hidden through its parent counts as hidden
        // too.
        EXPECT_EQ(show().sliderB->object()->activeInHierarchy(), c.rivalShown);
        EXPECT_EQ(show().txtPointPlayerB->object()->activeInHierarchy(), c.rivalShown);
        EXPECT_TRUE(show().sliderA->object()->activeInHierarchy());
    }
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// The points and the verdict are separate: three right picks put the player ahead on points, yet
// this mode needs six and calls it a loss. The video pass then unlocks the skin and reloads the
// game.
TEST_F(LiveShow, TheSpecialModeNeedsSixAndOffersThePass) {
    OpenShow(ModePlay::NewMode, 3);
    WaitForHomeButton();
    EXPECT_EQ(Count("special_mode_lose"), 1);
    EXPECT_GT(show().btnPassed->object()->localScale.x, 0.99f);
    EXPECT_TRUE(RequireData().skinAssets.At(4, 3).isLock);
    EXPECT_GT(show().pointASum, show().pointBSum) << "three right picks still favour the player's points";

    // The ad has to be filled before the tap, or there would be no video to reward.
    FillAds();
    h.Tap("UIPKLive.btnPassed");
    h.Seconds(0.4f);
    fakes.mediation->Reward(F::Rewarded);
    fakes.mediation->Close(F::Rewarded);
    h.Frames(3);
    EXPECT_EQ(h.engine().prefs().GetInt(PlayerPrefManager::UnlockSkin), 1);
    EXPECT_FALSE(RequireData().skinAssets.At(4, 3).isLock);
    EXPECT_EQ(Count("ads_reward_pass_special_mode_show"), 1);
    EXPECT_EQ(AdsManagerMax::Instance()->type_reward(), "video_passed_special");
    // The empty check comes first because back() needs at least one record. Three loads or more
    // are asked for, so the earlier GamePlay loads do not satisfy the wait.
    ASSERT_TRUE(h.StepUntil([&] { return !h.RecordsOf("scene").empty() && h.RecordsOf("scene").back()["name"] == "GamePlay" &&
                                         h.RecordsOf("scene").size() >= 3; }, 3))
        << "the pass reloads the game";
}

TEST_F(LiveShow, AShowLeftMidRoundOrWithItsAdPendingFinishesNothingOnTheOldScreen) {
    OpenShow(ModePlay::MainMode, 6);
    // Into the rounds, to a frame where the player's points are counting up.
    std::string before = show().txtPointPlayerA->text;
    ASSERT_TRUE(h.StepUntil([&] {
        // exchange stores this frame's text in before and returns the previous one, so now holds
        // the older text. With 120 last frame, 150 in this one and a final sum of 300, the count
        // is caught running; on 300 it would be over.
        const std::string now = std::exchange(before, show().txtPointPlayerA->text);
        return show().count > 0 && before != now && before != std::to_string(show().pointASum);
    })) << "no count-up was seen running";
    // Reloads in the middle of the count, then lets 16 s pass so that anything still waiting from
    // the old show has time to fire.
    h.engine().LoadScene(GameManager::kSceneName);
    h.Seconds(16);
    EXPECT_EQ(Count("player_win") + Count("player_lose"), 0) << "the old show never reached its verdict";
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();

    // The new scene's home screen; a show left through its interstitial, reloaded before the ad closes.
    OpenShow(ModePlay::MainMode, 6);
    WaitForHomeButton();
    FillAds();
    // Makes an interstitial due: the interval is set to 0, the timer restarted and 31 s passed.
    // The assertion on shows makes sure that the ad is really open before the reload.
    h.engine().prefs().SetInt(PlayerPrefManager::TimeInterval, 0);
    AdsManagerMax::Instance()->ResetTime();
    h.Seconds(31);
    h.Tap("UIPKLive.btnHome");
    h.Seconds(1.5f);
    ASSERT_EQ(fakes.mediation->shows[F::Interstitial], 1);
    h.engine().LoadScene(GameManager::kSceneName);
    h.Frames(2);
    // The ad closes when the show that opened it is gone, so its end must neither log back_home
    // nor open the reward screen.
    fakes.mediation->Close(F::Interstitial);
    h.Frames(3);
    EXPECT_EQ(Count("back_home"), 0) << "the ad's end reached no show";
    EXPECT_FALSE(ScreenTraced("UIWinReward"));
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// The stored progress before the show and what leaving must do with it. The level is the one being
// played, before it goes up.
struct LeavingCase {
    const char* name;
    int idRewardCur, level;
    bool reward;
    const char* levelEvent;  // "" when none
};

class LiveShowLeaving : public LiveFixture, public ::testing::WithParamInterface<LeavingCase> {};

TEST_P(LiveShowLeaving, RoutesByTheRewardTrackAndLogsLevelsUpTo20) {
    const LeavingCase& c = GetParam();
    // Stored before OpenShow starts the game, so that the game loads this record.
    StoreData(Progress(c.level, 0, c.idRewardCur));
    OpenShow(ModePlay::MainMode, 4);
    LeaveShow();
    EXPECT_EQ(h.game().UIWinReward->activeSelf(), c.reward);
    const std::vector<std::string> names = EventNames();
    // Counts names that begin with "level_", leaving out the "level_live" ones, which are a
    // different group of events. This also catches an event for a wrong level.
    const int levelEvents = static_cast<int>(std::count_if(names.begin(), names.end(), [](const std::string& n) {
        return n.rfind("level_", 0) == 0 && n.rfind("level_live", 0) != 0;
    }));
    EXPECT_EQ(levelEvents, *c.levelEvent ? 1 : 0);
    if (*c.levelEvent) {
        EXPECT_EQ(Count(c.levelEvent), 1);
    }
    // The level goes up in every case, also at 21 where no event is logged.
    EXPECT_EQ(RequireData().playerData.level, c.level + 1);
    EXPECT_EQ(RequireData().playerData.fillNewMode, 1);
    if (!c.reward) {
        // Taken before the wait, so exactly one more load must follow.
        const size_t loads = h.RecordsOf("scene").size();
        h.Seconds(1);
        EXPECT_EQ(h.RecordsOf("scene").size(), loads + 1) << "the game reloads instead";
    }
}

// Tracks 0 to 2 still have a look set to give and lead to the reward screen; 3 is past the last.
// Levels 20 and 21 stand on either side of the event's limit.
INSTANTIATE_TEST_SUITE_P(ByTrack, LiveShowLeaving,
                         ::testing::Values(LeavingCase{"First", 0, 5, true, "level_5"},
                                           LeavingCase{"Second", 1, 9, true, "level_9"},
                                           LeavingCase{"Third", 2, 20, true, "level_20"},
                                           LeavingCase{"TrackDone", 3, 21, false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace stylora::test
