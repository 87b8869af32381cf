/*
 * Follows the reward screen from its opening through the piece it collects to the controls it
 * offers: continue, a video unlock with a later refusal, or the claim of a full look. OpenReward
 * stores a record first and then opens the screen, so the level and the pieces in that record
 * decide which path runs. The tests wait for a control to grow in before they read or tap it. The
 * claim path goes on through a scene reload, with the claimed state carried over in DataManager's
 * static members.
 */
#include <gtest/gtest.h>

#include "characters/CombinedSkinCustom.h"
#include "live/LiveFixture.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace stylora::test {
namespace {

using WinReward = LiveFixture;

// A control that is not offered can be active at scale 0, so being active is not enough; it counts
// as shown once it has grown to nearly full size.
bool Shown(SceneObject* o) { return o->activeInHierarchy() && o->localScale.x > 0.99f; }
bool Shown(Component* c) { return Shown(c->object()); }

class WinRewardVideo : public LiveFixture {
protected:
    // The unlock's events in order, each "video_reward" with its action.
    std::vector<std::string> UnlockSteps() const {
        // Keeps the event order and drops unrelated events, so the tests can compare the whole
        // sequence, including that nothing came twice. Action 2, for example, becomes
        // "video_reward 2".
        std::vector<std::string> out;
        for (auto& e : Events()) {
            if (e.name == "video_reward")
                out.push_back("video_reward " + std::to_string(std::get<int64_t>(Param(e, "action"))));
            else if (e.name.starts_with("ui_reward_unlock"))
                out.push_back(e.name);
        }
        return out;
    }
};

// Shown in the middle of a frame, the screen is drawn before its start: only the
// topic's backdrop may be on then (each one on is a full-screen copy kept for seconds).
TEST_F(WinReward, FromTheFrameItOpensOnlyTheTopicsBackgroundIsOn) {
    StoreData(Progress(2));
    StartMode(ModePlay::MainMode, 1);
    // Set after the game has started and before the screen opens, so the screen finds topic 3. No
    // frame is stepped between Show and the checks.
    h.game().session.idTopic = 3;
    h.game().Show(UIScreen::UIWinReward);
    const std::vector<SceneObject*>& backgrounds = reward()->Backgrounds;
    // Stops here on another size, so the loop cannot pass just because the list is empty.
    ASSERT_EQ(backgrounds.size(), 7u);
    for (size_t t = 0; t < backgrounds.size(); ++t) EXPECT_EQ(backgrounds[t]->activeInHierarchy(), t == 3) << t;
}

// Made ahead at the show's end, the screen's pictures switched on are composed full-screen and
// kept until it shows: of its backdrops only the topic's may be on.
TEST_F(WinReward, MadeAheadAtTheShowsEndOnlyTheTopicsBackgroundIsOn) {
    StoreData(Progress(2));
    OpenShow(ModePlay::MainMode, 6);
    const int topic = h.game().session.idTopic;
    WaitForHomeButton();
    ASSERT_FALSE(h.game().UIWinReward->activeSelf());
    const std::vector<SceneObject*>& backgrounds = reward()->Backgrounds;
    // Reads each backdrop's own flag, because the screen is still inactive and activeInHierarchy
    // would be false for them all.
    for (size_t t = 0; t < backgrounds.size(); ++t) EXPECT_EQ(backgrounds[t]->activeSelf(), static_cast<int>(t) == topic) << t;
}

TEST_F(WinReward, TheFirstVisitCollectsTheHairAndOffersOnlyContinueBelowLevelFour) {
    OpenReward(Progress(2));
    EXPECT_EQ(Count("ui_reward_open"), 1);
    // Two frames after opening, the fill has not moved yet, so the screen starts from the progress
    // before this visit.
    EXPECT_FLOAT_EQ(reward()->charFill->fillAmount, 0);
    EXPECT_EQ(reward()->txtPercent->text, "0%");
    ASSERT_TRUE(h.StepUntil([&] { return Shown(reward()->btnNext); }, 6));
    h.Seconds(0.6f);
    // The fill takes the same rounded share as the text, 0.17 and not 1/6.
    EXPECT_NEAR(reward()->charFill->fillAmount, 0.17f, 1e-4);
    EXPECT_EQ(reward()->txtPercent->text, "17%");
    EXPECT_EQ(RequireData().playerData.countSkinReward, 1);
    EXPECT_EQ(Stored().countSkinReward, 1) << "saved at once";
    // Scale 0 means that the control never began to grow in, which is stricter than not being
    // fully shown.
    EXPECT_EQ(reward()->txtNoThanks->object()->localScale.x, 0);
    EXPECT_EQ(reward()->btnUnlock->object()->localScale.x, 0);
    const auto pieces = h.RecordsOf("reward");
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0]["countSkinReward"], 1);
}

TEST_F(WinReward, FromLevelFourTheVideoUnlockComesFirstThenNoThanks) {
    // One piece is stored and this visit adds the second, giving 2 x 17 = 34 %.
    OpenReward(Progress(4, 1));
    ASSERT_TRUE(h.StepUntil([&] { return Shown(reward()->btnUnlock); }, 6));
    // The refusal must still be missing when the unlock is ready, and come within the next 3 s.
    EXPECT_FALSE(Shown(reward()->txtNoThanks));
    EXPECT_FALSE(Shown(reward()->btnNext));
    ASSERT_TRUE(h.StepUntil([&] { return Shown(reward()->txtNoThanks); }, 3));
    EXPECT_EQ(reward()->txtPercent->text, "34%");  // 17 % on entry, one more sixth
    h.Tap("UIWinReward.txtNoThanks");
    h.Seconds(1);
    EXPECT_EQ(Count("ui_reward_close"), 1);
    EXPECT_EQ(Stored().countSkinReward, 2) << "the pieces collected stay counted";
}

TEST_F(WinReward, TheSixthVisitPreviewsTheWholeLookWithoutOffers) {
    // Five stored pieces and this visit's one fill the set. Level 8 would otherwise bring the
    // video offer, but with the look complete there is nothing left to unlock.
    OpenReward(Progress(8, 5));
    ASSERT_TRUE(h.StepUntil([&] { return Shown(reward()->btnClaim); }, 10));
    // Six times 17 would be 102, so the full set has to read as exactly 100.
    EXPECT_EQ(reward()->txtPercent->text, "100%");
    EXPECT_EQ(reward()->btnUnlock->object()->localScale.x, 0);
    EXPECT_EQ(reward()->btnNext->localScale.x, 0);
    EXPECT_TRUE(reward()->playerSkins->object()->activeInHierarchy());
    EXPECT_FALSE(reward()->charBg->object()->activeSelf());
    // Checks the first and the last slot of the list, so a look that is only partly put on fails.
    EXPECT_EQ(reward()->playerSkins->skinsToCombine[CombinedSkinCustom::kFirstSlotEntry], "Party6/Hair");
    EXPECT_EQ(reward()->playerSkins->skinsToCombine[CombinedSkinCustom::kEntries - 1], "Party6/Face");
    EXPECT_FLOAT_EQ(reward()->shadown->alpha, 0);
}

// A game closed between the sixth piece and its claim stores every piece collected.
TEST_F(WinReward, AVisitThatFindsEveryPieceCollectedOffersTheClaimAtOnce) {
    // All six pieces are stored already, so the visit must not count a seventh and goes straight
    // to the claim.
    OpenReward(Progress(8, 6));
    ASSERT_TRUE(h.StepUntil([&] { return Shown(reward()->btnClaim); }, 6)) << "no control on the screen";
    EXPECT_EQ(reward()->txtPercent->text, "100%");
    EXPECT_TRUE(h.RecordsOf("reward").empty()) << "no seventh piece";
    EXPECT_EQ(reward()->playerSkins->skinsToCombine[CombinedSkinCustom::kFirstSlotEntry], "Party6/Hair");
    h.Tap("UIWinReward.btnClaim");
    h.Seconds(0.4f);
    // Claiming empties the piece count and moves the track on to the next look set.
    EXPECT_EQ(Stored().countSkinReward, 0);
    EXPECT_EQ(Stored().idRewardCur, 1);
    EXPECT_TRUE(DataManager::isClaimSkin);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST_F(WinRewardVideo, AVideoUnlocksTheWholeLookAndTheClaimReloadsIntoAWonShow) {
    PlayerData progress = Progress(5, 1);
    // The event names below end in this number: 4 for the click and the grant, 3 once the claim
    // has lowered it. A different default would break them, so it is checked first.
    ASSERT_EQ(progress.idCharReward, 4);
    OpenReward(progress);
    FillAds();
    ASSERT_TRUE(h.StepUntil([&] { return Shown(reward()->btnUnlock); }, 6));
    h.Tap("UIWinReward.btnUnlock");
    EXPECT_EQ(Count("ui_reward_unlock_click4"), 1);
    EXPECT_EQ(AdsManagerMax::Instance()->type_reward(), "video_reward_win");
    fakes.mediation->Reward(F::Rewarded);
    fakes.mediation->Close(F::Rewarded);
    h.Frames(1);
    // The reward and the close have both arrived, but the look is granted only after the button's
    // press, so the show event and action 3 are still missing.
    EXPECT_EQ(UnlockSteps(), (std::vector<std::string>{"ui_reward_unlock_click4", "video_reward 1", "video_reward 2"}))
        << "the grant waits for the button's press animation";
    ASSERT_TRUE(h.StepUntil([&] { return Count("ui_reward_unlock_show4") == 1; }, 1));
    EXPECT_EQ(UnlockSteps(), (std::vector<std::string>{"ui_reward_unlock_click4", "video_reward 1", "video_reward 2",
                                                       "ui_reward_unlock_show4", "video_reward 3"}));
    ASSERT_TRUE(h.StepUntil([&] { return Shown(reward()->btnClaim); }, 8));
    // One piece was stored and the visit added the second; the video opens the look without
    // touching that count.
    EXPECT_EQ(RequireData().playerData.countSkinReward, 2) << "the video does not count a piece";

    *DataManager::skinsPlayerB = {"Old/Hair"};  // an earlier claim's rival must not come back
    h.Tap("UIWinReward.btnClaim");
    h.Seconds(0.4f);
    EXPECT_EQ(Count("ui_reward_claim_full3"), 1) << "the claim event carries idCharReward after the decrement";
    const PlayerData& player = RequireData().playerData;
    EXPECT_EQ(player.countSkinReward, 0);
    EXPECT_EQ(player.idRewardCur, 1);
    EXPECT_EQ(player.skins[0], "Party6/Hair");
    EXPECT_TRUE(DataManager::isClaimSkin);
    // The claim gives the rival a complete new look of six skins, replacing the old list instead
    // of adding to it.
    ASSERT_EQ(DataManager::skinsPlayerB->size(), 6u);
    EXPECT_NE((*DataManager::skinsPlayerB)[0], "Old/Hair");
    EXPECT_FALSE(RequireData().skinAssets.At(2, 3).isLock);

    // The reload opens the won show in the new look, which ends as a win and clears the claim.
    ASSERT_TRUE(h.StepUntil([&] { return GameManager::Instance() && h.game().UIPKLiveMain->activeSelf(); }, 3));
    ASSERT_TRUE(h.StepUntil([&] { return Count("player_win") == 1; }, 25));
    WaitForHomeButton();
    EXPECT_EQ(Stored().ListPlayerSkins.size(), 1u) << "the claim's album entry only, none from the show";
    // Each comparison adds 0 or 1, so this counts how often the reward screen was traced so far.
    auto rewardScreens = [&] {
        int n = 0;
        for (const auto& r : h.RecordsOf("screen")) n += r["screen"] == "UIWinReward";
        return n;
    };
    // The screen was already opened once in this test, so the check after leaving compares with
    // this number and not with zero.
    const int before = rewardScreens();
    LeaveShow();
    h.Seconds(1.2f);  // the interstitial filled for the video is shown on leaving
    ASSERT_EQ(fakes.mediation->shows[F::Interstitial], 1);
    EXPECT_EQ(AdsManagerMax::Instance()->type_inter(), "win_pk");
    // The way out waits for the ad to end; the claim state is checked after that, when the game
    // has gone home.
    fakes.mediation->Close(F::Interstitial);
    h.Seconds(1);
    EXPECT_EQ(rewardScreens(), before) << "a claimed show goes home, not to the reward";
    EXPECT_FALSE(DataManager::isClaimSkin);
    // The rival's claimed look is dropped together with the flag, so a later show does not use it
    // again.
    EXPECT_TRUE(DataManager::skinsPlayerB->empty());
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

}  // namespace
}  // namespace stylora::test
