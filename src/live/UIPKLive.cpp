// The show's start: arrival and countdown, the dance, the counters and the
// comment feed. Scoring is in UIPKLiveScoring.cpp, the verdict and leaving in
// UIPKLiveResult.cpp.
#include "live/UIPKLive.h"

#include <cmath>

#include "ads/AdsManagerAdmob.h"
#include "ads/AdsManagerMax.h"
#include "ads/RemoteConfigManager.h"
#include "core/DataManager.h"
#include "core/DelegateManager.h"
#include "core/GameManager.h"
#include "core/Managers.h"
#include "core/PlayerPrefManager.h"
#include "platform/Require.h"
#include "live/NumberCounter.h"
#include "live/VerdictMarks.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "platform/Tweens.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace stylora {

STYLORA_FIELD_TABLE(UIPKLive)

GameManager& UIPKLive::Game() { return RequireGame(); }
DataManager& UIPKLive::Data() { return RequireData(); }
// Looked up from the session on each call, so nothing here keeps rules of an earlier mode.
const ModeRules& UIPKLive::Rules() const { return RulesOf(Game().session.modeCur); }

void UIPKLive::OnCreate() {
    UIScreenBase::OnCreate();
    instance_ = this;
}

void UIPKLive::OnEnable() {
    // Two live roots share this class, so the one enabled last becomes Instance().
    instance_ = this;
    if (showWorld) showWorld->SetActive(true);
    StartRoutine(PrepareVerdict());
}

// The verdict's ribbons, sparkles and rays show for the first time inside the
// show: they are made while it plays, once its own first frames are drawn.
Routine UIPKLive::PrepareVerdict() {
    co_await Wait(kStepSeconds);
    if (Renderer* renderer = engine().renderer())
        for (SceneObject* verdict : {uiWin, uiLose, effectWin1, effectDrop, effectWin})
            if (verdict) renderer->PrepareAhead(*verdict);
}

void UIPKLive::PrepareAhead(Renderer& renderer) {
    UIScreenBase::PrepareAhead(renderer);
    if (showWorld) renderer.PrepareAhead(*showWorld);
}

void UIPKLive::OnDisable() {
    if (showWorld) showWorld->SetActive(false);
    // The character highlight belongs to the show.
    if (GameManager* gm = GameManager::Instance(); gm && gm->effectChar) gm->effectChar->SetActive(false);
}

void UIPKLive::LogEvent(const std::string& name) {
    if (auto* analytics = RemoteConfigManager::Instance()) analytics->LogEvent(name);
}

void UIPKLive::OnStart() {
    UIScreenBase::OnStart();
    GameManager& gm = Game();
    // The rival waits off stage until the countdown ends.
    if (Rules().rivalOnStage) playerB->localScale = {0, 0};
    // The routine starts with a one-second wait, so the mode's set-up below is done before the
    // countdown text changes. It also gives the rival her size back.
    StartRoutine(WaitPlayerB());
    if (!gm.testMode) {
        AdsManagerMax* max = AdsManagerMax::Instance();
        AdsManagerAdmob* admob = AdsManagerAdmob::Instance();
        if (engine().prefs().GetInt(PlayerPrefManager::TypeBanner) != 0) {
            if (max) max->HideBanner();
            if (admob) admob->InitBanner();
        } else {
            if (admob) admob->InitBanner();
            if (max) max->HideBanner();
        }
    }
    LogEvent("screen_pk");
    StartRoutine(SetComment());
    HandeModePlay();
    barName->SetActive(Rules().rivalOnStage);
}

// Fits the stage to the mode: a duel shows the rival with her waiting sign, bar and points, while
// a solo show hides them and places the player and her highlight anew.
void UIPKLive::HandeModePlay() {
    GameManager& gm = Game();
    const ModeRules& rules = Rules();
    const bool duel = rules.rivalOnStage;
    playerB->SetActive(duel);
    waitPlayerB->SetActive(duel);
    // Alone on stage: no rival's bar or points for someone who is not there.
    sliderB->object()->SetActive(duel);
    txtPointPlayerB->object()->SetActive(duel);
    if (!duel) {
        // Canvas pixels become world units here: y of -440 at 100 pixels a unit is -4.4.
        playerA->localPosition = kSoloAt * (1 / kPixelsPerUnit);
        gm.effectChar->SetAnchoredPosition(kEffectCharAt);
    }
    gm.effectChar->SetActive(true);
    if (rules.winBanner) uiWin->GetChild(2)->SetActive(true);
}

// Counted from the start of the show, the comments appear after 3 s and the hearts after 5 s,
// independently of the countdown.
Routine UIPKLive::SetComment() {
    co_await Wait(3);
    comment->SetActive(true);
    co_await Wait(2);
    fxHeart->SetActive(true);
}

// In a duel the rival appears after 4 s: one second of waiting, then three countdown texts of a
// second each. Alone on stage that point comes after 1 s. One more second later the dance, the
// scoring and the counters begin, at 5 s or 2 s.
Routine UIPKLive::WaitPlayerB() {
    co_await Wait(kStepSeconds);
    if (Rules().rivalOnStage) {
        for (const char* left : {"0:02", "0:01", "0:00"}) {
            txtTimeWait->text = left;
            co_await Wait(kStepSeconds);
        }
        fxPlayerB->SetActive(true);
    }
    waitPlayerB->SetActive(false);
    // Ends the zero scale set in OnStart. In a solo show the object is inactive, so this brings
    // nobody on stage.
    playerB->localScale = {kActorScale, kActorScale};
    co_await Wait(kStepSeconds);
    ChooseDance();
    // Started beside this routine and not awaited, so the counters, the name and the badges do not
    // wait for the scoring rounds to finish.
    StartRoutine(HandlePointPK());
    LoadAmountLikeView();
    txtNamePlayerB->text = Game().session.namePlayer;
    SetAnimators(true);
}

// A dance id up to 3 is drawn anew from the player's unlocked dances, and the music takes the same
// id. A higher id is kept as it is, and just the music is drawn, from 5 to 7.
void UIPKLive::ChooseDance() {
    GameManager& gm = Game();
    Random& random = engine().random();
    if (gm.danceId <= 3) {
        const std::vector<int>& unlocked = Data().playerData.danceId;
        const int size = static_cast<int>(unlocked.size());
        // With several unlocked dances the first entry is left out: four entries give an index
        // from 1 to 3. With one or none the index is 1, which is not below the size, so the next
        // line draws an id from 0 to 3 instead.
        const int index = size > 1 ? random.Int(1, size - 1) : 1;
        const int id = index < size ? unlocked.at(static_cast<size_t>(index)) : random.Int(0, 3);
        DelegateManager::DlgDance(id);
        DelegateManager::DlgMusic(id);
        // Written back because the album entry and the flow event read the dance from the game
        // manager at the end of the show.
        gm.danceId = id;
    } else {
        DelegateManager::DlgDance(gm.danceId);
        DelegateManager::DlgMusic(random.Int(5, 7));
    }
}

// The upper level of each band belongs to it: level 5 still draws 3000 to 5000, level 6 draws 5000
// to 10000, and from level 21 on the last range applies.
std::pair<int, int> UIPKLive::ViewerRange(int level) {
    if (level <= 5) return {3000, 5000};
    if (level <= 10) return {5000, 10000};
    if (level <= 20) return {20000, 50000};
    return {50000, 100000};
}

// For example, 3000 viewers give 900 likes, and 3002 give 900.6, rounded to 901.
int UIPKLive::LikesOf(int viewers) { return static_cast<int>(std::lround(viewers * 0.3)); }

// A single draw feeds both counters, so the likes keep their share of the viewers shown.
void UIPKLive::LoadAmountLikeView() {
    const auto [lo, hi] = ViewerRange(Data().playerData.level);
    const int viewers = engine().random().Int(lo, hi);
    NumberCounterView->Value(viewers);
    NumberCounterLike->Value(LikesOf(viewers));
}

void UIPKLive::SetAnimators(bool on) {
    for (Animator* badge : {View, Heart}) badge->SetEnabled(on);
}

void UIPKLive::TapClick() { StartRoutine(TapToDance()); }

// The button is locked for the 0.2 s in which the background's animator runs, so a second tap
// cannot start a routine that overlaps this one and has its bounce cut short.
Routine UIPKLive::TapToDance() {
    SceneObject* background = Backgrounds.at(static_cast<size_t>(Game().session.idTopic));
    Animator& bounce = Require<Animator>(background);
    bounce.SetEnabled(true);
    btnTap->interactable = false;
    co_await Wait(0.2f);
    bounce.SetEnabled(false);
    btnTap->interactable = true;
}

// Adds to the current order and does not set it, so each call lifts the winner by another 3.
// ShowVerdict calls it once per verdict.
void UIPKLive::SetLayerPlayer(bool isPlayerA) {
    SceneObject* winner = isPlayerA ? playerA : playerB;
    Require<SkeletonAnimation>(winner->GetChild(0)).sortingOrder += 3;
}

}  // namespace stylora
