/*
 * Each test sets preferences and static flags, calls StartHome with a player built from a level
 * and progress, then moves simulated time forward and taps. The preferences have to be in place
 * before StartHome, because many checks read the home straight after it starts. The results are
 * read from the scene objects, the game's session, the preferences and the counts of logged
 * events. Where an interstitial is involved, FillAds makes one ready, the mediation fake counts it
 * as shown, and the mode is expected to go on only after the test closes it.
 */
#include <gtest/gtest.h>

#include "characters/CombinedSkinCustom.h"
#include "home/PopupNewMode.h"
#include "core/Toast.h"
#include "platform/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/HomeFixture.h"

namespace stylora {
namespace {

using test::HomeFixture;

// The component is used without a check, so pass only objects that carry their own Canvas.
int SortingOf(SceneObject* o) { return o->GetComponent<Canvas>()->sortingOrder; }

// Live mode opens at level 4; its tutorial then points at it once.
struct LiveCase {
    // The first two fields are what the player brings; the last two are what the home must show
    // for them.
    int level;
    int tutBubble;
    bool open;
    bool hand;
};
class LiveButton : public HomeFixture, public ::testing::WithParamInterface<LiveCase> {};

TEST_P(LiveButton, OpensAtLevelFourWithItsTutorialOnce) {
    const LiveCase c = GetParam();
    // Goes in before StartHome, as the hand and the overlay are checked with no frames run in
    // between.
    h.engine().prefs().SetInt(PlayerPrefManager::TutBubble, c.tutBubble);
    StartHome(Player(c.level));
    SceneObject* live = home().btnLive->object();
    EXPECT_EQ(live->GetComponent<Button>()->interactable, c.open);
    // One tone serves both the image and the caption: opaque white when open, opaque grey (0x8c,
    // or 140, in each channel) when locked.
    const Color tone = c.open ? Color::Rgba(0xffffffff) : Color::Rgba(0x8c8c8cff);
    EXPECT_EQ(live->GetComponent<Image>()->color, tone);
    EXPECT_EQ(live->Find("Caption")->GetComponent<Text>()->color, tone);
    EXPECT_EQ(home().lockLive->activeInHierarchy(), !c.open) << "the lock and its level only while locked";
    EXPECT_EQ(home().handLive->activeSelf(), c.hand);
    EXPECT_EQ(home().tutPk->activeSelf(), c.hand);
    if (c.hand) {
        // The button is put one step above the overlay, 19 over 18, so the overlay covers the rest
        // of the home but not the button it points at.
        EXPECT_EQ(SortingOf(home().tutPk), 18);
        EXPECT_EQ(SortingOf(live), 19) << "the live button over the overlay";
    }
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// Level 3 is the last locked level. The two rows at level 4 differ only in the preference, which
// shows that a stored 1 keeps the tutorial away without closing the button.
INSTANTIATE_TEST_SUITE_P(ByLevel, LiveButton,
                         ::testing::Values(LiveCase{3, 0, false, false}, LiveCase{4, 0, true, true},
                                           LiveCase{4, 1, true, false}));

// The locked live button is not dead: a tap on it says when it opens, and starts nothing.
TEST_F(HomeFixture, ATapOnTheLockedLiveButtonSaysWhenItOpens) {
    StartHome(Player(3));
    SceneObject* toast = h.game().toast->object();
    // The toast has to be hidden first, or finding it active later would prove nothing about the
    // tap.
    ASSERT_FALSE(toast->activeSelf());
    const Input::TapResult tap = h.Tap("UIHome.btnLive");
    // The tap still counts as a click, although at this level the button is not interactable.
    EXPECT_EQ(tap.outcome, Input::Outcome::Clicked);
    h.Frames(2);
    ASSERT_TRUE(toast->activeSelf());
    EXPECT_EQ(toast->GetComponent<Toast>()->message->text, UIHome::kLiveLockedMessage);
    // A full second is longer than the 0.35 s other tests allow for a button's press, so a stage
    // started by mistake would show by now.
    h.Seconds(1);
    EXPECT_TRUE(home().object()->activeInHierarchy()) << "still home: the live stage did not start";
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// After a finished duel the bar moves a third; full, it opens the special mode's popup 0.5 s later.
struct BarCase {
    // Counts the thirds including the one just won: with 2 the bar starts at 1/3 and moves to 2/3,
    // with 3 it starts at 2/3 and fills.
    int fillNewMode;
    float before, after;
    bool full;
};
class ProgressBar : public HomeFixture, public ::testing::WithParamInterface<BarCase> {};

TEST_P(ProgressBar, MovesAThirdAfterAFinishedDuel) {
    const BarCase c = GetParam();
    // The flag is static and stands for the finished duel. It must be set before the home starts,
    // and the home is expected to clear it again so that the bar moves once per duel.
    GameManager::isWin = true;
    StartHome(Player(2, c.fillNewMode));
    Image* fill = home().imgFill;
    EXPECT_NEAR(fill->fillAmount, c.before, 1e-3);
    EXPECT_EQ(h.game().NoClick->activeSelf(), c.full) << "a filling bar holds taps until its popup";
    h.Seconds(0.9f);
    EXPECT_NEAR(fill->fillAmount, c.before, 1e-3) << "the bar waits a second";
    // That makes 1.35 s in all: one second of waiting, then the move, which must be over by now.
    h.Seconds(0.45f);
    EXPECT_NEAR(fill->fillAmount, c.after, 1e-3);
    EXPECT_FALSE(GameManager::isWin);
    EXPECT_EQ(h.game().unlockNewMode, c.full);
    EXPECT_EQ(Pulsing(), c.full);
    // The popup must be absent at 1.7 s and present at 1.8 s. With its half second of delay, the
    // bar has to be full between 1.2 s and 1.3 s after the start.
    h.Seconds(0.35f);
    EXPECT_FALSE(Shown(PopupType::PopupNewMode)) << "not before half a second";
    h.Seconds(0.1f);
    EXPECT_EQ(Shown(PopupType::PopupNewMode), c.full);
    EXPECT_EQ(Count("popup_special_mode_show"), c.full ? 1 : 0);
    // The blocker must be gone in both cases; left on, it would keep holding taps after the popup
    // had come.
    EXPECT_FALSE(h.game().NoClick->activeSelf());
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// The step is written as 0.333, not as an exact third, so the full bar ends at about 0.9997. The
// tolerance of 1e-3 accepts that as well as 1.
INSTANTIATE_TEST_SUITE_P(ByProgress, ProgressBar,
                         ::testing::Values(BarCase{2, 1.f / 3, 1.f / 3 + 0.333f, false},
                                           BarCase{3, 2.f / 3, 2.f / 3 + 0.333f, true}));

TEST_F(HomeFixture, WithoutAFinishedGameTheBarStandsAtItsThirdsAndOpensNothing) {
    // At level 4 a stored 0 would start the live tutorial and put its overlay over the home.
    h.engine().prefs().SetInt(PlayerPrefManager::TutBubble, 1);
    StartHome(Player(4, 3));
    // With no finished duel there is nothing to animate, so three thirds are there at once instead
    // of after the wait.
    EXPECT_NEAR(home().imgFill->fillAmount, 1, 1e-3);
    EXPECT_TRUE(h.game().unlockNewMode);
    EXPECT_TRUE(home().newMode->GetChild(0)->GetChild(0)->activeSelf()) << "the highlight";
    // Longer than the 1.8 s by which a filling bar has its popup open, so a popup that came late
    // would be caught as well.
    h.Seconds(2);
    EXPECT_FALSE(Shown(PopupType::PopupNewMode));
}

// The parameter is the stored UnlockSkin value; both values used must hide the button.
class SpecialModePassed : public HomeFixture, public ::testing::WithParamInterface<int> {};

TEST_P(SpecialModePassed, HidesTheButtonAndLeavesTheBar) {
    h.engine().prefs().SetInt(PlayerPrefManager::UnlockSkin, GetParam());
    // The same win and progress make ProgressBar fill and open the popup. Only the stored
    // UnlockSkin value may hold that back here.
    GameManager::isWin = true;
    StartHome(Player(2, 3));
    EXPECT_FALSE(home().newMode->activeSelf());
    h.Seconds(2);
    EXPECT_EQ(home().imgFill->fillAmount, 0);
    EXPECT_FALSE(h.game().unlockNewMode);
    EXPECT_FALSE(Shown(PopupType::PopupNewMode));
}

INSTANTIATE_TEST_SUITE_P(UnlockSkin, SpecialModePassed, ::testing::Values(1, 2));

// The special mode's popup: first offered open it can only be played; later it
// can be closed a second after the play button; locked it says so.
struct OpeningCase {
    // Progress 3 means the mode is open, and anything less shows the locked note.
    int fillNewMode;
    int openPopupFirst;
    bool note;
    float playAt, closeAt;  // seconds after opening; 0: never
};
class SpecialModePopup : public HomeFixture, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(SpecialModePopup, BringsItsButtonsInByState) {
    const OpeningCase c = GetParam();
    // Written under its literal key. SpecialModeStart checks that playing from the popup leaves 1
    // here, which is what turns the first kind of opening into the later one.
    h.engine().prefs().SetInt("Open_Popup_First", c.openPopupFirst);
    StartHome(Player(2, c.fillNewMode));
    home().ShowPopupNewMode();
    auto* popup = Popup(PopupType::PopupNewMode)->GetComponent<PopupNewMode>();
    EXPECT_EQ(popup->txtUnlock->activeSelf(), c.note);
    // Topic 4, skin 3 is the same look that SpecialModeStart expects to be unlocked once the mode
    // starts, so preview and reward have to stay in step.
    EXPECT_EQ(popup->playerSkins->skinsToCombine[2], DataManager::Instance()->skinAssets.At(4, 3).nameTopic + "/Hair")
        << "the preview wears the look the mode rewards";
    float t = 0;
    // The sums are 0.9, 1.1, 1.9, 2.1 and 3.1 s, so each expected moment, 1 s or 2 s, is tested a
    // tenth before and a tenth after. The last step shows that a button meant to stay away still
    // does.
    for (float step : {0.9f, 0.2f, 0.8f, 0.2f, 1.f}) {
        h.Seconds(step);
        t += step;
        // The test for a time above 0 is needed because t is past 0 from the first step on, and a
        // 0 meaning never would otherwise expect the button at once.
        EXPECT_EQ(popup->btnPlay->object()->activeSelf(), c.playAt > 0 && t > c.playAt) << "play at " << t;
        EXPECT_EQ(popup->btnX->object()->activeSelf(), c.closeAt > 0 && t > c.closeAt) << "close at " << t;
    }
}

// First offer: play at 1 s, no way to close. Later offer: play at 1 s, close at 2 s. Locked: the
// note, no play button, and close already at 1 s.
INSTANTIATE_TEST_SUITE_P(ByState, SpecialModePopup,
                         ::testing::Values(OpeningCase{3, 0, false, 1, 0}, OpeningCase{3, 1, false, 1, 2},
                                           OpeningCase{1, 1, true, 0, 1}));

// The parameter says whether an interstitial is ready; the final state must be the same either
// way.
class SpecialModeStart : public HomeFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(SpecialModeStart, PlaysFairyTaleAfterTheInterstitialIfOneIsReady) {
    const bool adReady = GetParam();
    StartHome(Player(2, 3));
    if (adReady) FillAds();
    home().ShowPopupNewMode();
    // The play button comes in a second after opening, so an earlier tap would find nothing to
    // press.
    h.Seconds(1.1f);
    h.Tap("PopupNewMode.btnPlay");
    h.Seconds(0.35f);
    if (adReady) {
        EXPECT_TRUE(h.game().loadingAds->activeSelf());
        // The loading cover stays up for about a second before the ad is asked to show, and it is
        // down again by the time the ad counts as shown.
        h.Seconds(1);
        ASSERT_EQ(fakes.mediation->shows[F::Interstitial], 1);
        EXPECT_EQ(AdsManagerMax::Instance()->type_inter(), "start_special");
        EXPECT_FALSE(h.game().loadingAds->activeSelf());
        EXPECT_TRUE(h.game().UIHome->activeSelf()) << "the mode starts when the ad is done";
        // Closing the ad is what lets the mode go on; a few frames are enough, as the button's
        // press has already played before the cover.
        fakes.mediation->Close(F::Interstitial);
        h.Frames(3);
    }
    // From here both paths must agree: the mode is running, the popup is gone, the look is
    // unlocked and the start is logged once.
    GameManager& game = h.game();
    EXPECT_EQ(game.session.modeCur, ModePlay::NewMode);
    EXPECT_EQ(game.session.idTopic, 4);
    EXPECT_TRUE(game.UIWearClothes->activeSelf());
    EXPECT_FALSE(game.UIHome->activeSelf());
    EXPECT_FALSE(Popup(PopupType::PopupNewMode)->activeSelf());
    EXPECT_EQ(h.engine().prefs().GetInt("Open_Popup_First"), 1);
    EXPECT_FALSE(DataManager::Instance()->skinAssets.At(4, 3).isLock);
    EXPECT_EQ(Count("start_special_mode"), 1);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

INSTANTIATE_TEST_SUITE_P(Interstitial, SpecialModeStart, ::testing::Bool());

// The duel button raises the topic choice, through a paced interstitial
// ("start_pk") when one is ready and the test mode is off.
struct DuelCase {
    // The first two fields set up the run, and the last says whether an ad is expected to come in
    // between.
    bool adReady;
    bool testMode;
    bool ad;
};
class DuelEntry : public HomeFixture, public ::testing::WithParamInterface<DuelCase> {};

TEST_P(DuelEntry, RaisesTheTopicChoice) {
    const DuelCase c = GetParam();
    h.engine().prefs().SetInt(PlayerPrefManager::TutPK, 0);  // a new player, with the hand on the button
    StartHome(Player(2, 1));
    EXPECT_TRUE(home().handPk->activeSelf());
    EXPECT_EQ(SortingOf(home().btnStarts), 19);
    h.game().testMode = c.testMode;
    if (c.adReady) FillAds();
    h.Seconds(2.4f);  // the button has grown in
    h.Tap("UIHome.btnStarts");
    // Time for the press. With an ad the cover is now up and the topic choice must still wait;
    // without one the choice is already open.
    h.Seconds(0.35f);
    GameManager& game = h.game();
    if (c.ad) {
        EXPECT_TRUE(game.loadingAds->activeSelf());
        EXPECT_FALSE(game.UIPK->activeSelf());
        h.Seconds(1);
        ASSERT_EQ(fakes.mediation->shows[F::Interstitial], 1);
        EXPECT_EQ(AdsManagerMax::Instance()->type_inter(), "start_pk");
        EXPECT_FALSE(game.loadingAds->activeSelf());
        fakes.mediation->Close(F::Interstitial);
        h.Frames(3);
    } else {
        // The case with an ad ready in test mode comes here too, which shows that test mode and
        // not an empty stock kept the ad away.
        EXPECT_EQ(fakes.mediation->shows[F::Interstitial], 0);
        EXPECT_FALSE(game.loadingAds->activeSelf());
    }
    EXPECT_TRUE(game.UIPK->activeSelf());
    EXPECT_FALSE(game.UIHome->activeSelf());
    EXPECT_FALSE(home().player->activeSelf());
    EXPECT_EQ(game.session.modeCur, ModePlay::MainMode);
    EXPECT_EQ(h.engine().prefs().GetInt(PlayerPrefManager::TutPK), 1);
    EXPECT_EQ(Count("start_game_pk"), 1);
    // Reads the newest screen record, so the topic choice must be the last screen logged and not
    // just one of them.
    EXPECT_EQ(h.RecordsOf("screen").back()["screen"], "UIPK");
}

INSTANTIATE_TEST_SUITE_P(ByAd, DuelEntry,
                         ::testing::Values(DuelCase{false, false, false}, DuelCase{true, false, true},
                                           DuelCase{true, true, false}));

// After a finished game the shop opens by itself on every third level of either mode.
struct ShopCase {
    // Either counter is enough on its own: 2 with live 3 opens the shop, 3 with live 1 opens it, 2
    // with live 2 does not.
    int level, levelLive;
    bool opens;
};
class ShopOnThirdLevels : public HomeFixture, public ::testing::WithParamInterface<ShopCase> {};

TEST_P(ShopOnThirdLevels, OpensAfterAFinishedGame) {
    const ShopCase c = GetParam();
    GameManager::isWin = true;
    // Progress 1 leaves the bar short of full, so the special mode's popup does not open in the
    // middle of the shop's checks.
    PlayerData data = Player(c.level, 1);
    data.level_live = c.levelLive;
    StartHome(data);
    // Holds the decision to open and is checked apart from the popup, because it must be right
    // even where the shop has no template to show.
    EXPECT_EQ(home().isShow, c.opens);
    // Logged as shown once the shop's template is there to show.
    const bool shop = h.engine().resources().HasTemplate("Popups/PopupShopChar");
    EXPECT_EQ(Count("popup_char_shop_show"), c.opens && shop ? 1 : 0);
    EXPECT_EQ(Shown(PopupType::PopupShopChar), c.opens && shop);
    h.Frames(2);
    // The shop lifts the blocker as it opens; a shop that cannot open leaves none behind.
    EXPECT_FALSE(h.game().NoClick->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(ByLevel, ShopOnThirdLevels,
                         ::testing::Values(ShopCase{2, 3, true}, ShopCase{3, 1, true}, ShopCase{2, 2, false}));

TEST_F(HomeFixture, OnLevelThreeTheDanceTutorialLiftsThePickerAndEndsWithAChosenDance) {
    h.engine().prefs().SetInt(PlayerPrefManager::TutDance, 0);
    PlayerData data = Player(3, 2);
    // The player already owns the dance chosen below, so the choice needs no video.
    data.danceId = {2};
    StartHome(data);
    ASSERT_TRUE(home().isTutDance);
    EXPECT_TRUE(home().iconDance->activeSelf());
    EXPECT_TRUE(home().handDance->activeSelf());
    // The overlay sits at 17 here, not at 18 as in the live tutorial, which leaves 18 free for the
    // picker.
    EXPECT_EQ(SortingOf(home().tutPk), 17);
    EXPECT_EQ(home().btnDance2->sortingOrder, 18) << "the picker over the overlay";
    EXPECT_FALSE(home().isShow) << "no shop under the tutorial's overlay";

    h.Tap("UIHome.iconDance");
    h.Seconds(0.7f);  // the press, then the panel opens
    h.TapPath("Canvas/UIHome/DancePanel/Bg/Dance2");
    h.Seconds(0.35f);
    EXPECT_FALSE(home().isTutDance);
    EXPECT_FALSE(home().tutPk->activeSelf());
    EXPECT_EQ(h.engine().prefs().GetInt(PlayerPrefManager::TutDance), 1);
    EXPECT_EQ(Count("dance_select_2"), 1);
}

// The tutorial's lift of the picker ends with it: every popup opened on the
// same home afterwards draws over the dance button and its hand.
TEST_F(HomeFixture, AfterTheDanceTutorialNothingOfHomeDrawsOverAPopup) {
    h.engine().prefs().SetInt(PlayerPrefManager::TutDance, 0);
    PlayerData data = Player(3, 2);
    data.danceId = {2};
    StartHome(data);
    ASSERT_TRUE(home().isTutDance);
    h.Tap("UIHome.iconDance");
    h.Seconds(0.7f);
    h.TapPath("Canvas/UIHome/DancePanel/Bg/Dance2");
    h.Seconds(0.35f);
    ASSERT_FALSE(home().isTutDance);
    EXPECT_FALSE(home().handDance->activeInHierarchy()) << "the tutorial's hand ends with it";
    // The same button opens and closes the panel. It is closed here so that the loop below starts
    // from the plain home.
    h.Tap("UIHome.iconDance");  // the picker closes again
    h.Seconds(0.7f);

    Input& input = h.engine().input();
    // Shows that the button can be seen with no popup open; without this the checks in the loop
    // could pass for another reason.
    ASSERT_TRUE(input.Shown(home().iconDance));
    for (PopupType type : {PopupType::PopupSetting, PopupType::PopupAlbum, PopupType::PopupShopChar}) {
        SCOPED_TRACE(static_cast<int>(type));
        h.popups().SpawnPopup(type);
        h.Seconds(0.5f);
        EXPECT_FALSE(input.Shown(home().iconDance)) << "the dance button over the popup";
        // Each popup is closed before the next one spawns, so every type is tested alone over the
        // home.
        Popup(type)->SetActive(false);
        h.Frames(2);
    }
}

TEST_F(HomeFixture, TheFreeDanceEndsTheDanceTutorialOfAPlayerWithNoDanceAndNoVideo) {
    h.engine().prefs().SetInt(PlayerPrefManager::TutDance, 0);
    PlayerData data = Player(3, 2);
    // With no dance owned and no ad filled, choosing dance 2 must still work. If it needed a
    // video, the tutorial could not end.
    data.danceId = {};  // what a fresh install stores
    StartHome(data);
    ASSERT_TRUE(home().isTutDance);
    h.Tap("UIHome.iconDance");
    h.Seconds(0.7f);
    h.TapPath("Canvas/UIHome/DancePanel/Bg/Dance2");  // no rewarded video is ready
    h.Seconds(0.35f);
    EXPECT_FALSE(home().tutPk->activeSelf()) << "the overlay would keep every mode button out of reach";
    EXPECT_EQ(h.engine().prefs().GetInt(PlayerPrefManager::TutDance), 1);
    EXPECT_EQ(Count("dance_select_2"), 1);
    EXPECT_EQ(h.game().danceId, 2);
    EXPECT_EQ(fakes.mediation->shows[F::Rewarded], 0);
}

TEST_F(HomeFixture, BeforeLevelThreeTheDanceButtonWaits) {
    h.engine().prefs().SetInt(PlayerPrefManager::TutDance, 0);
    // The dance tutorial is still due, so the level alone must hold back the button and the
    // overlay.
    StartHome(Player(2, 1));
    EXPECT_FALSE(home().iconDance->activeSelf());
    EXPECT_FALSE(home().isTutDance);
    EXPECT_FALSE(home().tutPk->activeSelf());
}

// The order differs from the duel's. There the press plays before the cover; here the cover comes
// at the tap and the press plays only after the ad closes, hence the second wait of 0.35 s below.
TEST_F(HomeFixture, TheLiveButtonPressesAfterTheInterstitialAndStartsTheLiveStage) {
    h.engine().prefs().SetInt(PlayerPrefManager::TutBubble, 1);
    StartHome(Player(4, 3));
    FillAds();
    h.Seconds(2.4f);
    h.Tap("UIHome.btnLive");
    EXPECT_TRUE(h.game().loadingAds->activeSelf()) << "the cover comes before the press";
    h.Seconds(1.05f);
    ASSERT_EQ(fakes.mediation->shows[F::Interstitial], 1);
    EXPECT_EQ(AdsManagerMax::Instance()->type_inter(), "start_live");
    fakes.mediation->Close(F::Interstitial);
    h.Frames(3);
    EXPECT_TRUE(h.game().UIHome->activeSelf()) << "the live button's press plays first";
    h.Seconds(0.35f);
    EXPECT_TRUE(h.game().UIWearClothes->activeSelf());
    EXPECT_FALSE(h.game().UIHome->activeSelf());
    EXPECT_EQ(h.game().session.modeCur, ModePlay::LiveMode);
    // The topic itself is not fixed here, so the test only asks that the name belongs to whichever
    // id the session holds.
    EXPECT_EQ(h.game().session.nameTopic, DataManager::GetNameTopic(h.game().session.idTopic));
    EXPECT_EQ(h.engine().prefs().GetInt(PlayerPrefManager::TutBubble), 1);
    EXPECT_EQ(Count("start_game_live"), 1);
}

// The loading cover goes when the interstitial is asked to show, and the ad's
// own screen comes a moment later: a second tap in between reaches the mode
// button again (the duel and live ones here with their tutorials). The mode
// still starts once.
struct SecondPressCase {
    // The two tutorial values decide which overlay is up, and the level and progress decide which
    // mode buttons can be used.
    int tutPk, tutBubble, level, fillNewMode;
    const char* button;
    const char* started;
};
class SecondPress : public HomeFixture, public ::testing::WithParamInterface<SecondPressCase> {};

TEST_P(SecondPress, WhileTheInterstitialComesChangesNothing) {
    const SecondPressCase c = GetParam();
    h.engine().prefs().SetInt(PlayerPrefManager::TutPK, c.tutPk);
    h.engine().prefs().SetInt(PlayerPrefManager::TutBubble, c.tutBubble);
    StartHome(Player(c.level, c.fillNewMode));
    FillAds();
    // rfind with position 0 can match only at the start, so this is a prefix test. The popup's
    // play button has to be on screen before it can be tapped.
    if (std::string(c.button).rfind("PopupNewMode", 0) == 0) home().ShowPopupNewMode();
    // Covers both the home button growing in and the popup's play button, which comes after a
    // second.
    h.Seconds(2.4f);
    h.Tap(c.button);
    // The press takes about 0.35 s and the cover about 1 s. After 1.5 s the ad has been asked for
    // and the cover is down, which is the gap being tested.
    h.Seconds(1.5f);
    ASSERT_EQ(fakes.mediation->shows[F::Interstitial], 1);
    ASSERT_FALSE(h.game().loadingAds->activeSelf());
    h.Tap(c.button);
    h.Seconds(0.5f);
    EXPECT_TRUE(h.game().UIHome->activeSelf()) << "the mode waits for the ad";
    fakes.mediation->Close(F::Interstitial);
    // Longer than a whole press and cover, so a second ad or a second start left over from the
    // extra tap would have come by now.
    h.Seconds(3);
    EXPECT_EQ(fakes.mediation->shows[F::Interstitial], 1) << "no second ad";
    EXPECT_EQ(Count(c.started), 1);
    EXPECT_FALSE(h.game().UIHome->activeSelf());
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// In the first two rows the tapped button's own tutorial is still due. The third has both
// tutorials done and full progress, as the play button shows only when the mode is open.
INSTANTIATE_TEST_SUITE_P(
    EveryModeEntry, SecondPress,
    ::testing::Values(SecondPressCase{0, 1, 2, 1, "UIHome.btnStarts", "start_game_pk"},
                      SecondPressCase{1, 0, 4, 1, "UIHome.btnLive", "start_game_live"},
                      SecondPressCase{1, 1, 2, 3, "PopupNewMode.btnPlay", "start_special_mode"}));

}  // namespace
}  // namespace stylora
