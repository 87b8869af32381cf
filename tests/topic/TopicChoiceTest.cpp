/*
 * Drives the topic screen on simulated game time and checks how a duel gets its topic: by the
 * timed draw and roulette in the main mode, or by tapped bubbles in the live mode. Preferences and
 * the mode go in before the screen is shown, then the harness steps frames until a draw, animation
 * or popup has had time to finish. The checks then compare the session's topic with the screen's
 * texts, the bubbles' position and scale, and the logged events. Broadcasts of the chosen topic
 * are caught by a small watcher subscribed to the topic manager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/PopupManager.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/StageFixture.h"
#include "topic/BubbleTopic.h"
#include "topic/ItemTopic.h"
#include "topic/PopupTopic.h"
#include "topic/TopicManager.h"
#include "topic/UIPK.h"

namespace stylora::test {
namespace {

// Records the chosen-topic broadcasts with the game time they came at.
struct ChoiceWatcher {
    std::vector<std::pair<int, float>> raised;
    // Stamps the engine's clock at the moment of the broadcast, so a test can measure a delay even
    // if it looks at the list frames later.
    void On(int id) { raised.emplace_back(id, Engine::Get().time().time); }
};

// The real topic choice of "GamePlay", raised after the first game.
class TopicChoice : public StageFixture {
protected:
    UIPK& Screen() { return *h.game().UIPK->GetComponent<UIPK>(); }
    TopicManager& Topics() { return *Screen().topManager; }
    // Searches the open and the locked bubbles alike, since a bubble can move from one list to the
    // other. An unknown id throws, which fails the test at once instead of handing back a null
    // reference.
    BubbleTopic& Bubble(int id) {
        for (auto* list : {&Topics().listBubbles, &Topics().listBubbleLock})
            for (BubbleTopic* b : *list)
                if (b->id == id) return *b;
        throw std::out_of_range("no bubble " + std::to_string(id));
    }
    // Home first, then the topic choice in a mode; arrival is the first frame.
    void Arrive(ModePlay mode) {
        // The preference must be stored before Start, and the mode before Show, because the screen
        // sets itself up from the mode when it opens.
        h.engine().prefs().SetInt(PlayerPrefManager::First_Open, 1);
        Start();
        h.game().session.modeCur = mode;
        h.game().Show(UIScreen::UIPK);
        arrivedAt = h.engine().time().time;
        h.Frames(1);
    }
    float arrivedAt = 0;
};

TEST_F(TopicChoice, FifteenIconsFlipInElevenShortAndFourLongStepsBeforeTheNameDraw) {
    h.engine().prefs().SetInt(PlayerPrefManager::First_Open, 1);
    Start();
    UIPK& screen = Screen();
    // Set between Start and Show, which is why this test doesn't use Arrive. The number of entries
    // sets the number of flips, 11 short plus 4 long, and null entries must be tolerated.
    screen.listIcons.assign(15, nullptr);
    h.game().session.modeCur = ModePlay::MainMode;
    h.game().Show(UIScreen::UIPK);
    const float start = h.engine().time().time;
    // The scene names the first game's rival; the draw replaces her with one of the screen's names.
    const std::string firstRival = h.game().session.namePlayer;
    // A fatal check, because the elapsed time below means nothing if the name was never drawn
    // within five seconds.
    ASSERT_TRUE(h.StepUntil([&] { return h.game().session.namePlayer != firstRival; }, 5));
    // 0.7 s of lead-in, 1.1 s of short flips and 0.8 s of long ones make 2.6 s. The tolerance
    // covers steps that can only end on a frame boundary.
    EXPECT_NEAR(h.engine().time().time - start, 0.7f + 11 * 0.1f + 4 * 0.2f, 2.5f * Harness::kFrame);
    EXPECT_EQ(screen.txtNamePlayerB->text, h.game().session.namePlayer);
    EXPECT_EQ(screen.txtNameOnPlayerB->text, h.game().session.namePlayer);
    EXPECT_NE(std::find(screen.namePlayer.begin(), screen.namePlayer.end(), h.game().session.namePlayer), screen.namePlayer.end());
}

TEST_F(TopicChoice, TheRightArrowSendsTheFirstCardFarRightAndHighlightsTheThird) {
    Arrive(ModePlay::LiveMode);
    UIPK& screen = Screen();
    EXPECT_TRUE(screen.arrowRight->isActiveAndEnabled()) << "the live mode brings the arrows in";
    // A copy, because the arrow reorders the list itself. One step right turns cards 0, 1, 2, ...
    // into 1, 2, ..., 0, so the old third card lands at index 1 and the old first at the back.
    const std::vector<ItemTopic*> before = screen.listTopics;
    const int topic = h.game().session.idTopic;
    screen.ChooseTopicR();
    h.Seconds(0.5f);
    EXPECT_EQ(before[0]->object()->anchoredPosition(), (Vec2{630, 11}));
    EXPECT_EQ(screen.listTopics.back(), before[0]);
    EXPECT_EQ(screen.listTopics[1], before[2]);
    EXPECT_FLOAT_EQ(before[2]->object()->localScale.x, UIPK::kHighlightScale);
    EXPECT_EQ(h.game().session.idTopic, topic) << "the arrows never change the topic";
}

TEST_F(TopicChoice, TheRouletteRunsFourteenStepsAndLandsOnTheDuelsTopic) {
    Arrive(ModePlay::MainMode);
    TopicManager& topics = Topics();
    // Bubble 5 opened for this duel.
    BubbleTopic* five = &Bubble(5);
    // Taken out of the locked list before joining the open one, so the bubble never sits in both
    // and can't be merged twice.
    std::erase(topics.listBubbleLock, five);
    topics.listBubbles.push_back(five);
    h.Seconds(3);  // past the automatic draw
    // Written after the wait, so that the automatic draw is already over when the duel's topic is
    // fixed and the roulette has a known target.
    h.game().session.idTopic = 5;
    ChoiceWatcher watcher;
    // Declared after the watcher, so it is destroyed first, while the object it points to still
    // exists.
    Subscription watching = TopicManager::dlgChooseTopic.Add(&watcher, &ChoiceWatcher::On);
    const float start = h.engine().time().time;
    topics.RandomTopic(false);
    ASSERT_TRUE(h.StepUntil([&] { return !watcher.raised.empty(); }, 5));
    EXPECT_EQ(watcher.raised[0].first, 5);
    EXPECT_NEAR(watcher.raised[0].second - start, 14 * TopicManager::kHighlightStep, 2 * Harness::kFrame);
    EXPECT_EQ(topics.count, 2);
    EXPECT_EQ(topics.listBubbleMerge.back(), five);
    h.Seconds(1.5f);
    EXPECT_EQ(h.game().session.idTopic, 5);
    EXPECT_EQ(h.game().session.nameTopic, "Festival");
    EXPECT_EQ(Screen().txtTopic->text, "Festival");
    EXPECT_NEAR(five->object()->localPosition.x, TopicManager::kTopicSpot.x, 1e-3f);
    EXPECT_NEAR(five->object()->localScale.x, TopicManager::kChosenScale, 1e-3f);
    EXPECT_EQ(five->object()->GetComponent<Rigidbody2D>(), nullptr) << "the chosen bubble no longer falls";
    EXPECT_GT(topics.btnStart->localScale.x, 0.99f);
}

TEST_F(TopicChoice, ATopicPastTheLastIsClampedAndItsBubbleGoesLast) {
    Arrive(ModePlay::MainMode);
    h.game().session.idTopic = 9;
    // Merging clamps the session's topic as well as ordering the bubbles: 9 becomes 6, the highest
    // id. The chosen bubble goes to the back, where the roulette ends.
    Topics().MergeList(false);
    EXPECT_EQ(h.game().session.idTopic, 6);
    EXPECT_EQ(Topics().listBubbleMerge.back()->id, 6);
    EXPECT_EQ(Topics().listBubbleMerge.size(), 7u);
}

TEST_F(TopicChoice, LiveTutorialTakesOnlySchoolThenEveryBubble) {
    Arrive(ModePlay::LiveMode);
    h.Seconds(4);  // bubbles in, the touch blocker gone, the hint shown
    EXPECT_TRUE(Screen().tut->activeSelf());
    const int topic = h.game().session.idTopic;
    // An ignored tap must leave no trace: no event is logged and the bubble keeps its size.
    h.TapPath("UIPKWorld/Box/Bubble2");
    h.Seconds(1);
    EXPECT_EQ(Count("mode_live_topic_2"), 0) << "before the tutorial only School answers";
    EXPECT_GT(Bubble(2).object()->localScale.x, 0.9f);
    h.TapPath("UIPKWorld/Box/Bubble3");
    h.Seconds(1.5f);  // the tap animation, the pick and the move to the topic spot
    EXPECT_EQ(Count("mode_live_topic_3"), 1);
    EXPECT_EQ(h.engine().prefs().GetInt(PlayerPrefManager::TutBubble), 1);
    EXPECT_FALSE(Screen().tut->activeSelf());
    // A live pick is kept in the manager's idClick, apart from the session's idTopic.
    EXPECT_EQ(Topics().idClick, 3);
    EXPECT_EQ(h.game().session.idTopic, topic) << "a live pick leaves the drawn topic";
    Bubble(1).OnTapped();
    h.Seconds(1);
    EXPECT_EQ(Count("mode_live_topic_1"), 1) << "after the tutorial every bubble answers";
}

TEST_F(TopicChoice, ALockedBubbleOffersItsTopicAndClosingTheOfferRestartsTheBubbles) {
    // Marks the tutorial as done before arrival, so bubbles other than School answer from the
    // start.
    h.engine().prefs().SetInt(PlayerPrefManager::TutBubble, 1);
    Arrive(ModePlay::LiveMode);
    h.Seconds(4);
    ChoiceWatcher watcher;
    Subscription watching = TopicManager::dlgChooseTopic.Add(&watcher, &ChoiceWatcher::On);
    Bubble(6).OnTapped();
    h.Seconds(1);
    EXPECT_EQ(Count("mode_live_topic_reward_6"), 1);
    EXPECT_EQ(Count("mode_live_topic_6"), 0);
    ASSERT_NE(h.popups().FindPopup(PopupType::PopupTopic), nullptr);
    PopupTopic& popup = *PopupTopic::Instance();
    EXPECT_EQ(popup.id, 6);
    EXPECT_EQ(popup.txtTopic->text, "Cosplay");
    popup.ExitDialog();
    h.Seconds(0.5f);
    EXPECT_EQ(Count("mode_live_topic_unlock_exit6"), 1);
    ASSERT_FALSE(watcher.raised.empty());
    // Closing the offer without a video broadcasts the restart value in place of a topic id, and
    // the bubbles then return to full scale.
    EXPECT_EQ(watcher.raised.back().first, TopicManager::kRestart);
    h.Seconds(1.5f);
    for (BubbleTopic* b : Topics().listBubbleMerge) EXPECT_NEAR(b->object()->localScale.x, 1, 1e-3f) << b->id;
    EXPECT_EQ(Topics().listBubbleMerge.size(), 7u);
}

// The locked bubble's whole video path, as a player lives it: the tap, the
// offer, the watched video, the topic stored for the game, and the stage that
// then plays that topic.
TEST_F(TopicChoice, ALockedBubbleWatchedOpenIsTheTopicTheStagePlays) {
    h.engine().prefs().SetInt(PlayerPrefManager::TutBubble, 1);
    Arrive(ModePlay::LiveMode);
    // The rewarded video has to be loaded before the unlock button is pressed, or there would be
    // nothing to show.
    fakes.mediation->Fill(F::Rewarded);
    h.Seconds(4);
    ASSERT_FALSE(Topics().IsOpen(6));
    ASSERT_EQ(h.TapPath("UIPKWorld/Box/Bubble6").outcome, Input::Outcome::Clicked);
    h.Seconds(1);
    ASSERT_NE(PopupTopic::Instance(), nullptr);
    SceneObject* popup = PopupTopic::Instance()->object();
    // The unlock button is a sibling of the close button, so its path is built from the name of
    // their shared parent.
    SceneObject* unlock = popup->Find(PopupTopic::Instance()->btnX->object()->parent()->name() + "/BtnUnlock");
    ASSERT_NE(unlock, nullptr);
    ASSERT_EQ(h.TapPath(unlock->Path()).outcome, Input::Outcome::Clicked);
    h.Seconds(0.5f);  // the press
    ASSERT_EQ(fakes.mediation->shows[F::Rewarded], 1);
    EXPECT_EQ(AdsManagerMax::Instance()->type_reward(), "video_unlock_topic_live");
    // The reward comes before the close, so the topic is already earned when the video goes away.
    fakes.mediation->Reward(F::Rewarded);
    fakes.mediation->Close(F::Rewarded);
    h.Seconds(1.5f);  // the bubble opens and moves to the topic spot; the offer closes
    EXPECT_EQ(h.game().session.idTopic, 6);
    EXPECT_EQ(h.game().session.nameTopic, "Cosplay");
    EXPECT_EQ(Count("mode_live_topic_unlock_show6"), 1);
    EXPECT_FALSE(popup->activeSelf()) << "the offer closed";
    std::vector<int64_t> actions;
    for (const auto& e : Events("video_reward")) actions.push_back(std::get<int64_t>(Param(e, "action")));
    EXPECT_EQ(actions, (std::vector<int64_t>{1, 2, 3}));

    ASSERT_EQ(h.Tap("UIPK.btnStart").outcome, Input::Outcome::Clicked);
    h.Seconds(1);
    ASSERT_TRUE(h.game().UIWearClothes->activeSelf());
    EXPECT_FALSE(h.game().UIPK->activeSelf());
    EXPECT_EQ(Count("start_live_cosplay"), 1);
    EXPECT_EQ(stage().txtNameTopic->text, "Cosplay");
    h.Seconds(1);
    // The suggestion may or may not appear. If it does, it is dismissed first so that it can't
    // cover the stage's buttons.
    if (SceneObject* suggestion = h.popups().FindPopup(PopupType::PopupSkinSuggest)) {
        suggestion->GetComponent<PopupInit>()->ExitDialog();
        h.Seconds(0.4f);
    }
    WaitForButtons();
    Tap(stage().ran);  // the side that holds the topic's piece
    h.Seconds(0.5f);
    EXPECT_TRUE(h.game().session.worn.at(0).starts_with("Cosplay")) << h.game().session.worn.at(0);
}

TEST_F(TopicChoice, TheTapAnimationBuzzesWithVibrationOn) {
    Arrive(ModePlay::LiveMode);
    // A baseline, so buzzes from the arrival don't count towards the tap.
    const int before = fakes.phone->vibrations;
    // An empty callback is allowed: the animation must run through with nothing to call at its
    // end.
    Bubble(2).OnClick({});
    h.Seconds(Bubble(2).timeDelay + 0.1f);
    EXPECT_EQ(fakes.phone->vibrations - before, 1);
}

TEST_F(TopicChoice, VibrationOffTapAnimationIsSilent) {
    h.engine().prefs().SetInt(PlayerPrefManager::VibrationSave, 1);
    Arrive(ModePlay::LiveMode);
    const int before = fakes.phone->vibrations;
    bool ran = false;
    // The flag proves that the animation ran to its callback. Without it, a tap that did nothing
    // would also pass as silent.
    Bubble(2).OnClick([&] { ran = true; });
    h.Seconds(Bubble(2).timeDelay + 0.1f);
    EXPECT_TRUE(ran) << "the animation runs without the buzz";
    EXPECT_EQ(fakes.phone->vibrations, before);
}

TEST_F(TopicChoice, WithNoRunningOrderTheRestartAndTheUnlockSkipTheBubbleAndGoOn) {
    Arrive(ModePlay::MainMode);
    h.Seconds(3);
    // The precondition of the test: the automatic draw leaves the merged order empty, so neither
    // call below has a bubble to work on.
    ASSERT_TRUE(Topics().listBubbleMerge.empty());
    bool closed = false;
    Topics().UnlockTopicPK([&] { closed = true; });
    // Checked with no frame in between, so the callback has to run inside the unlock call itself.
    EXPECT_TRUE(closed) << "the popup still closes";
    Topics().Reload();
    auto warned = [&](const char* text) {
        return std::any_of(h.warnings().begin(), h.warnings().end(),
                           [text](const std::string& w) { return w.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(warned("no roulette bubble to unlock"));
    EXPECT_TRUE(warned("no bubble to release"));
    h.Seconds(5);
    EXPECT_EQ(Topics().count, 2) << "the restart still ran the roulette";
    EXPECT_TRUE(h.errors().empty());
}

TEST_F(TopicChoice, TheRouletteWithNoBubblesWarnsAndLandsNowhere) {
    Arrive(ModePlay::MainMode);
    // Both lists must be emptied, since the roulette's order is merged from the open and the
    // locked bubbles.
    Topics().listBubbles.clear();
    Topics().listBubbleLock.clear();
    h.game().session.idTopic = 3;
    Topics().RandomTopic(false);
    h.Seconds(1);
    EXPECT_TRUE(h.errors().empty());
    EXPECT_FALSE(h.warnings().empty());
}

}  // namespace
}  // namespace stylora::test
