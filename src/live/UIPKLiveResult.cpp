// The end of the show: the verdict, the step after it by mode, the album
// entry, leaving (with its interstitial), the reload and the special-mode pass.
#include "ads/FullScreenRequest.h"
#include "ads/RemoteConfigManager.h"
#include "audio/AudioManager.h"
#include "audio/ButtonClick.h"
#include "core/DataManager.h"
#include "core/DelegateManager.h"
#include "core/GameManager.h"
#include "core/ModeRules.h"
#include "core/PlayerPrefManager.h"
#include "live/UIPKLive.h"
#include "live/UIWinReward.h"
#include "live/VerdictMarks.h"
#include "platform/Comfort.h"
#include "platform/Engine.h"
#include "platform/Errors.h"
#include "platform/Require.h"
#include "platform/Trace.h"
#include "platform/Tweens.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace stylora {
namespace {

constexpr int kSpecialTopic = 4;    // Fairy Tale
// Counted from zero, so 3 is the fourth look set.
constexpr int kSpecialLookSet = 3;  // its reward look set
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kVerdictSeconds = 0.5f;
constexpr const char* kPassPlacement = "video_passed_special";
constexpr const char* kSoloLoss = "Not this time";

RemoteConfigManager* Analytics() { return RemoteConfigManager::Instance(); }

// Takes a pointer to a member, so the clip's name is read only once the manager is known to exist.
// Without a manager no sound plays.
void PlayClip(std::string AudioManager::*clip) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(audio->*clip);
}

}  // namespace

int UIPKLive::Threshold(ModePlay mode) { return RulesOf(mode).winThreshold; }

// Clears the playing controls, settles the verdict and leaves it on screen for 1.5 s before the
// step that depends on the mode. The bars' point sums take no part in the decision; they are just
// traced.
Routine UIPKLive::Result() {
    select->SetActive(false);
    btnTap->object()->SetActive(false);
    SetAnimators(false);
    GameManager& gm = Game();
    const int threshold = Rules().winThreshold;
    // Must come before the verdict: 6 right picks reach the special mode's threshold of 6 as well
    // as the 3 of the others, so a claimed look wins. AfterResult and the verdict record read the
    // raised number too.
    if (DataManager::isClaimSkin) gm.session.amountRight = 6;
    engine().prefs().SetInt(PlayerPrefManager::First_Open, 1);
    // Reaching the threshold is enough: with a threshold of 3, three right picks win and two lose.
    ShowVerdict(gm.session.amountRight >= threshold);
    for (SceneObject* effect : {effectWin, effectWin1, effectDrop}) effect->SetActive(true);
    co_await Wait(kAfterResultSeconds);
    co_await AfterResult();
}

void UIPKLive::ShowVerdict(bool playerWon) {
    GameManager& gm = Game();
    Tweens& tweens = engine().tweens();
    SceneObject* winner = playerWon ? playerA : playerB;
    SceneObject* loser = playerWon ? playerB : playerA;
    // The delegate gets 0 for a win and 1 for a loss, whereas winlose below uses 1 and 2; the two
    // codes must not be mixed.
    DelegateManager::DlgAnimWinLose(playerWon ? 0 : 1);
    // Only the winner moves, to y -5.75 in world units (-575 pixels at 100 a unit). The loser
    // shrinks where she stands.
    tweens.MoveLocal(winner, kWinnerAt * (1 / kPixelsPerUnit), kVerdictSeconds);
    tweens.Scale(winner, kWinnerScale, kVerdictSeconds);
    tweens.Scale(loser, kLoserScale, kVerdictSeconds);
    SetLayerPlayer(playerWon);
    const ModeRules& rules = Rules();
    // Alone on stage a loss names nobody: the rival it would name is not there.
    txtPlayerWin->text = playerWon ? "You Win" : rules.rivalOnStage ? gm.session.namePlayer + " Win" : kSoloLoss;
    LogEvent(std::string(playerWon ? rules.winEvent : rules.loseEvent));
    PlayClip(playerWon ? &AudioManager::win : &AudioManager::sad);
    (playerWon ? uiWin : uiLose)->SetActive(true);
    // Set before the trace below and before AfterResult, whose flow event reports it.
    winlose = playerWon ? 1 : 2;
    engine().trace().Write("live", {{"op", "verdict"}, {"winlose", winlose}, {"pointA", pointASum}, {"pointB", pointBSum}});
    ExplainVerdict(playerWon);
}

void UIPKLive::ExplainVerdict(bool playerWon) {
    const GameManager& gm = Game();
    // A claimed look reaches the show without a stage: there are no picks to explain.
    if (gm.session.picks.Complete()) verdictMarks->Show(gm.session.picks, gm.session.nameTopic, !playerWon);
    // The record reads back what the screen shows.
    Trace::Record marks = Trace::Record::array();
    // While the marks are hidden the array stays empty, so a show without explained picks records
    // no marks. A mark with no sprite, or with one of another name, counts as wrong.
    if (verdictMarks->object()->activeSelf())
        for (const Image* mark : verdictMarks->marks)
            marks.push_back(mark->sprite && mark->sprite->name == VerdictMarks::kRightSprite ? "right" : "wrong");
    const Text* line = verdictMarks->resultLines.at(playerWon ? 0 : 1);
    engine().trace().Write("verdict", {{"right", gm.session.amountRight}, {"topic", gm.session.nameTopic}, {"line", line->text},
                                       {"wanted", verdictMarks->wanted->text}, {"marks", marks}});
}

// Each ending prepares its own way out, then all of them share the last steps: the flow event, the
// album entry where one is due, and the save. A lost special show reaches those steps a second
// later because of its pause.
Routine UIPKLive::AfterResult() {
    GameManager& gm = Game();
    const ModeRules& rules = Rules();
    switch (rules.ending) {
        case ShowEnding::PassOffer:
            // The same comparison as in Result, so this is the loss. The pass button gets a second
            // to itself before the home button pulses; after a win the home button pulses at once.
            if (gm.session.amountRight < rules.winThreshold) {
                Pulse(btnPassed);
                LockSpecialReward(true);
                co_await Wait(1);
            } else {
                EarnSpecialMode();
            }
            Pulse(btnHome);
            break;
        case ShowEnding::RewardTrack:
            Pulse(btnHome);
            if (gm.UIWinReward)
                if (auto* reward = gm.UIWinReward->GetComponent<UIWinReward>()) reward->ShowTopicBackground();
            gm.PrepareScreen(UIScreen::UIWinReward);  // what the home button most often leads to
            break;
        case ShowEnding::Photo: {
            // The result line goes with its ribbon.
            for (SceneObject* o : {uiLose, uiWin, comment, txtPlayerWin->object(), verdictMarks->object()})
                o->SetActive(false);
            // The photo step calls ShowBtnHome once the framed photo is shown.
            UITakePicture->object()->SetActive(true);
            engine().tweens().Fade(UITakePicture, 1, kPulseSeconds);
            break;
        }
    }
    LogFlow(rules.flowEvent);
    // Shows of a claimed look or of a first character unlock add nothing to the album.
    if (!DataManager::isClaimSkin && !DataManager::isUnlockCharFirst) StoreAlbumEntry();
    // StoreAlbumEntry changes the player data in memory only, so this save has to follow it.
    Data().SavePlayerData();
}

// Copies the worn looks into the player's current skins and into a new album record. The length of
// the saved skins sets the number of steps, so worn needs an entry for each of them.
void UIPKLive::StoreAlbumEntry() {
    std::vector<std::string>& skins = Data().playerData.skins;
    // The record is a member and its skins are appended below, so it has to start empty or looks
    // of an earlier call would stay in it.
    playerSkin = PlayerSkins{};
    for (size_t i = 0; i < skins.size(); ++i) {
        skins[i] = Game().session.worn.at(i);
        playerSkin.skins.push_back(skins[i]);
    }
    playerSkin.idDance = Game().danceId;
    // Without a complete set of picks the score keeps the default of a fresh record.
    if (Game().session.picks.Complete()) playerSkin.score = Game().session.picks.RightCount();
    Data().playerData.ListPlayerSkins.push_back(playerSkin);
}

void UIPKLive::Pulse(ButtonClick* button) {
    Require<Animator>(button->object()).SetEnabled(true);
    // The tween finishes later, when the button may be gone, so the callback tests a handle.
    Handle<SceneObject> target(button->object());
    // With reduced motion it does not grow: its animator's pulse is a fade then, and it ends at its size.
    const ComfortOptions* comfort = comfortOptions.find();
    // The tween runs even when it has nothing to grow, because its completion is what switches the
    // animator off again.
    const float grown = comfort && comfort->reducedMotion ? 1 : kPulseScale;
    engine().tweens().Scale(button->object(), grown, kPulseSeconds).SetEase(Ease::InBack).OnComplete([target] {
        SceneObject* o = target.Get();
        if (!o) return;
        o->localScale = {1, 1};
        Require<Animator>(o).SetEnabled(false);
    });
}

void UIPKLive::ShowBtnHome() { Pulse(btnHome); }

void UIPKLive::LogFlow(std::string_view name) {
    GameManager& gm = Game();
    if (auto* analytics = Analytics()) analytics->LogEventFlowGame(std::string(name), winlose, gm.session.nameTopic, gm.session.idChar1, gm.danceId);
}

// AfterResult locks the set after a loss, and a granted pass video opens it again.
void UIPKLive::LockSpecialReward(bool locked) { Data().skinAssets.At(kSpecialTopic, kSpecialLookSet).isLock = locked; }

void UIPKLive::EarnSpecialMode() {
    Prefs& prefs = Engine::Get().prefs();
    // Moves the state from 0 to 1 and leaves higher values alone, so earning the mode again does
    // not take back the 2 that LoadData writes.
    if (prefs.GetInt(PlayerPrefManager::UnlockSkin) <= 0) prefs.SetInt(PlayerPrefManager::UnlockSkin, 1);
}

void UIPKLive::LoadScene() {
    // One press leaves; a second tap while the ad is prepared does nothing.
    if (leaving_) return;
    leaving_ = true;
    // The show may be gone when the callback comes, hence the handle. Progress is booked in
    // LoadData, so it waits until the request hands control back.
    ads::LeaveThrough(*this, std::string(Rules().winPlacement), [self = Handle<UIPKLive>(this)] {
        if (UIPKLive* show = self.Get()) show->LoadData();
    });
}

// Books the progress of the finished show and picks the way out. The photo ending raises
// level_live, the reward track raises level and fillNewMode, and the pass offer raises neither.
void UIPKLive::LoadData() {
    GameManager& gm = Game();
    DataManager& data = Data();
    PlayerData& player = data.playerData;
    RemoteConfigManager* analytics = Analytics();
    btnHome->button()->interactable = false;
    gm.isMixSkinDone = false;
    switch (Rules().ending) {
        case ShowEnding::Photo:
            // Analytics gets the level just played, so both reports come before it is raised.
            // Levels above 20 send no event of their own.
            if (analytics) analytics->SetUserLevelLive(player.level_live);
            if (player.level_live <= 20) LogEvent("level_live_" + std::to_string(player.level_live));
            player.level_live = PlayerData::Raised(player.level_live);
            data.SavePlayerData();
            StartRoutine(LoadUIPKLive());
            break;
        case ShowEnding::PassOffer:
            StartRoutine(LoadUIPKLive());
            LogEvent("back_home_special_mode");
            GameManager::isWin = true;
            // Leaves before the UnlockSkin step at the end, so a 1 set by EarnSpecialMode outlasts
            // this show and turns into 2 when a show with another ending is left.
            return;
        case ShowEnding::RewardTrack:
            if (analytics) analytics->SetUserLevel(player.level);
            if (player.level <= 20) LogEvent("level_" + std::to_string(player.level));
            player.level = PlayerData::Raised(player.level);
            player.fillNewMode = PlayerData::Raised(player.fillNewMode);
            LogEvent("back_home");
            // Saved before the choice below, so the raised levels are stored whichever way the
            // show is left.
            data.SavePlayerData();
            // The reward screen comes up while idRewardCur is at most 2, in shows that are neither
            // a claimed look nor a first character unlock. From 3 on the game reloads directly.
            if (player.idRewardCur > 2 || DataManager::isClaimSkin || DataManager::isUnlockCharFirst) {
                StartRoutine(LoadUIPKLive());
            } else {
                // Leaves the show first, so nothing of it runs on behind the reward screen.
                gm.Show(UIScreen::UIWinReward);
            }
            break;
    }
    Prefs& prefs = engine().prefs();
    // A state of 0 stays 0: only a special mode already earned moves on to 2.
    if (prefs.GetInt(PlayerPrefManager::UnlockSkin) >= 1) prefs.SetInt(PlayerPrefManager::UnlockSkin, 2);
    GameManager::isWin = true;
}

void UIPKLive::SaveNewMode() { StartRoutine(LoadUIPKLive()); }

// Ends what belongs to this one show, closes the curtain and reloads the scene. The waits make it
// a routine, so callers go on with their own steps before the load happens.
Routine UIPKLive::LoadUIPKLive() {
    // These flags are static and outlast the scene load. Left set, the next show would again count
    // as a claimed look, with 6 right picks and no album entry.
    if (DataManager::isClaimSkin) {
        DataManager::skinsPlayerB->clear();
        DataManager::isClaimSkin = false;
    }
    if (DataManager::isUnlockCharFirst) {
        DataManager::skinsPlayerB->clear();
        DataManager::isUnlockCharFirst = false;
        DataManager::isLoseSexyGirl = false;
    }
    Game().SetCurtainAnimation(GameManager::kCurtainClose, false);
    engine().trace().Write("curtain", {{"animation", GameManager::kCurtainClose}});
    // Gives the curtain 0.8 s to close before the scene is replaced.
    co_await Wait(kReloadSeconds);
    engine().LoadScene(GameManager::kSceneName);
}

// Offers the pass for a video: a grant reloads the game and marks the special mode as earned,
// while an unavailable video just shows a toast and leaves the show as it is.
void UIPKLive::PassedOnClick() {
    // Read once and captured by value, so the later callbacks log for the mode in which the button
    // was pressed.
    const bool special = Rules().ending == ShowEnding::PassOffer;
    if (special) LogEvent("ads_reward_pass_special_mode_click");
    btnPassed->OnClick([self = Handle<UIPKLive>(this), special] {
        UIPKLive* show = self.Get();
        if (!show) return;
        if (show->Game().testMode) {
            // The developer switch grants at once, without a video.
            show->StartRoutine(show->LoadUIPKLive());
            // Still in time although the routine was started first: that one waits 0.8 s before it
            // loads the scene.
            EarnSpecialMode();
            return;
        }
        ads::OfferVideo({.placement = kPassPlacement,
                         .owner = show,
                         .onGranted =
                             [self, special] {
                                 UIPKLive* s = self.Get();
                                 s->StartRoutine(s->LoadUIPKLive());
                                 EarnSpecialMode();
                                 if (special) {
                                     s->LogEvent("ads_reward_pass_special_mode_show");
                                     if (auto* analytics = Analytics())
                                         analytics->LogEventVideoPara("video_reward", 3, kPassPlacement);
                                 }
                                 // Takes back the lock that AfterResult set after the loss.
                                 s->LockSpecialReward(false);
                             },
                         .onUnavailable = ads::ShowToast});
    });
}

}  // namespace stylora
