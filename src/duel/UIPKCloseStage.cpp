// The stage's turns: dealing each (TurnDealer), the video lock, the look-set
// progress step, the picks and the pieces put on. Presentation and finish are
// in the files beside this one.
#include "duel/UIPKCloseStage.h"

#include <algorithm>

#include "ads/AdsManagerAdmob.h"
#include "ads/AdsManagerMax.h"
#include "ads/FullScreenRequest.h"
#include "ads/RemoteConfigManager.h"
#include "audio/AudioManager.h"
#include "audio/VibrationManager.h"
#include "characters/Pet.h"
#include "characters/PlayerB.h"
#include "core/DataManager.h"
#include "core/DelegateManager.h"
#include "core/GameManager.h"
#include "core/Managers.h"
#include "core/PlayerPrefManager.h"
#include "core/Toast.h"
#include "platform/Engine.h"
#include "platform/Trace.h"
#include "platform/Tweens.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "screens/EffectIconSkin.h"
#include "screens/IconEffectMove.h"

namespace stylora {

GameManager& UIPKCloseStage::Game() { return RequireGame(); }

DataManager& UIPKCloseStage::Data() { return RequireData(); }

// A dealer holds only references, so one can be built for each call. What a duel has to remember
// between calls, such as ranVideo and idSkinMax, is kept in the stage.
TurnDealer UIPKCloseStage::Dealer() const {
    return TurnDealer(engine().random(), Rules(), Data().skinAssets, Data().playerData, Game().session);
}

STYLORA_FIELD_TABLE(UIPKCloseStage)

const ModeRules& UIPKCloseStage::Rules() const { return rules_ ? *rules_ : RulesOf(Game().session.modeCur); }

void UIPKCloseStage::OnCreate() {
    UIScreenBase::OnCreate();
    instance_ = this;
    DressUpStage::SetCurrent(this, this);
}

void UIPKCloseStage::OnEnable() {
    if (stageWorld) stageWorld->SetActive(true);
}

void UIPKCloseStage::OnDisable() {
    if (stageWorld) stageWorld->SetActive(false);
}

// The order matters: the session is completed first, then the rules are fixed from its mode, then
// the locked turn is drawn and the wrong-topic pool settled, and only then can a turn be dealt.
void UIPKCloseStage::OnStart() {
    UIScreenBase::OnStart();
    // The stage that plays is the one the slot symbols and the rival reach.
    instance_ = this;
    DressUpStage::SetCurrent(this, this);
    GameManager& gm = Game();
    Prefs& prefs = engine().prefs();
    const bool firstOpen = prefs.GetInt(PlayerPrefManager::First_Open) == 0;
    // The very first game gets its topic and mode here. This has to come before rules_ is taken,
    // which reads modeCur.
    if (firstOpen) {
        playerA->SetActive(true);
        playerB->object()->SetActive(true);
        gm.session.idTopic = 1;
        gm.session.nameTopic = "Beach";
        gm.session.modeCur = ModePlay::MainMode;
        gm.LoadCurtain();
    }
    // The stage plays the game it opened for, whatever another flow sets later.
    rules_ = &RulesOf(gm.session.modeCur);
    // Drawn once, so that each turn of the duel compares its count with the same number.
    ranVideo = Dealer().DrawVideoTurn();
    // After the very first game the wrong topics come from the whole catalogue,
    // or in the "ABTestTopic" variant 1 from the topic choice's carousel (the
    // special mode keeps the scene's pool).
    if (prefs.GetInt(PlayerPrefManager::First_Open) == 1) {
        if (prefs.GetInt(PlayerPrefManager::ABTestTopic) != 1) topicFail = gm.allTopics;
        else if (Rules().carouselWrongTopics) topicFail = gm.session.carouselIds;
    }
    // The duel's topic leaves the pool, or a turn could offer the same piece on both sides. At
    // least one other topic has to remain, as drawing from an empty pool throws.
    if (auto it = std::find(topicFail.begin(), topicFail.end(), gm.session.idTopic); it != topicFail.end()) topicFail.erase(it);

    txtNameTopic->text = gm.session.nameTopic;
    HandeModePlay();
    // The bundle is offered only while there is a look set queued to show in it.
    if (viewBundle) viewBundle->SetActive(!Data().playerData.skinsViewBundle.empty());
    if (!skinSymsbols.empty()) skinSymsbols.front()->SetStateCur();
    const ModeRules& rules = Rules();
    // Without a host pair the first turn is dealt right here. With one, HandleAnimLeftRightChar is
    // started further down instead.
    if (!rules.hostPair) UpdateSkinImgRight(0.5f);

    if (!gm.testMode) {
        // One network's banner is shown and the other's hidden, so the two do not stand on screen
        // together. Either manager may be absent.
        if (prefs.GetInt(PlayerPrefManager::TypeBanner) != 0) {
            if (auto* max = AdsManagerMax::Instance()) max->ShowBanner();
            if (auto* admob = AdsManagerAdmob::Instance()) admob->HideBanner();
        } else {
            if (auto* admob = AdsManagerAdmob::Instance()) admob->InitBanner();
            if (auto* max = AdsManagerMax::Instance()) max->HideBanner();
        }
    }
    if (!rules.hostPair) StartRoutine(SetComment());
    playerA->SetActive(true);
    playerB->object()->SetActive(true);

    if (rules.suggestsLooks) {
        if (prefs.GetInt(PlayerPrefManager::First_Open) == 1) StartRoutine(ShowPopupSugesst());
        LogFlowStart("game_special_details");
    }
    if (rules.hostPair) StartRoutine(HandleAnimLeftRightChar());
    if (rules.flowEventAtStart) LogFlowStart(rules.flowEvent);
}

// Does more than log: the duel topic's look set is also stored in the session as idChar1, even
// when there is no analytics manager.
void UIPKCloseStage::LogFlowStart(std::string_view name) {
    GameManager& gm = Game();
    const int skinId = GetIdTopicUnlock(gm.session.idTopic);
    if (auto* analytics = RemoteConfigManager::Instance()) analytics->LogEventFlowGame(std::string(name), 0, gm.session.nameTopic, skinId, gm.danceId);
    gm.session.idChar1 = skinId;
}

void UIPKCloseStage::HandeModePlay() {
    const bool showsTemplate = Rules().templateLookSet >= 0;
    imgTemplate->SetActive(showsTemplate);
    if (showsTemplate) topic->SetActive(false);
}

// Sets up the turn that count points at; once six picks are made there is nothing left to deal.
// The results are kept in ran, ranFail, shownOwnSet and shownFailSet, which the later tap is
// judged by.
void UIPKCloseStage::UpdateSkinImgRight(float time) {
    if (count >= 6) return;
    const DealtTurn turn = Dealer().Deal(count, ranVideo, topicFail);
    ran = static_cast<int>(turn.correct);
    ranFail = turn.wrongTopic;
    StartRoutine(SetAudioLeftRight(time));
    SetIconVideo(turn.lock, turn.correct);

    const int own = Game().session.idTopic;
    const int leftTopic = turn.TopicOn(Side::Left, own), rightTopic = turn.TopicOn(Side::Right, own);
    // Left is looked up before right, and the two calls share idSkinMax and saveOneTime: a draw or
    // progress step made for the left side is already in force for the right one.
    const int leftSet = StepLookSetProgress(leftTopic);
    const int rightSet = StepLookSetProgress(rightTopic);
    // Turns sides back into topics: with the correct piece on the right, the right set belongs to
    // the duel's topic and the left one to the wrong topic.
    shownOwnSet = turn.correct == Side::Right ? rightSet : leftSet;
    shownFailSet = turn.correct == Side::Right ? leftSet : rightSet;
    SetIcon(leftTopic, rightTopic, leftSet, rightSet);
}

void UIPKCloseStage::SetIconVideo(VideoLock lock, Side correct) {
    // hasVideo is left alone as well. After a pick it is false, since ChooseCorrect and
    // ChooseWrong both clear it.
    if (lock == VideoLock::Unchanged) return;
    if (lock == VideoLock::Open) {
        videoLeft->SetActive(false);
        videoRight->SetActive(false);
        hasVideo = false;
        return;
    }
    hasVideo = true;
    (correct == Side::Left ? videoLeft : videoRight)->SetActive(true);
}

int UIPKCloseStage::GetIdTopicUnlock(int _topic) const { return Dealer().LookSet(_topic, idSkinMax); }

int UIPKCloseStage::StepLookSetProgress(int _topic) {
    TurnDealer dealer = Dealer();
    // The progress is checked before it steps: a topic past its unlocked look
    // sets shows a drawn one and takes no step.
    if (dealer.PastUnlocked(_topic)) {
        // The draw is kept until SetClothesRight resets it to -1, so repeated lookups within a
        // turn agree on one look set.
        if (idSkinMax == -1) idSkinMax = dealer.DrawPastUnlocked(_topic);
        return GetIdTopicUnlock(_topic);
    }
    // Noted before the step, which may add the entry. A topic played for the first time then has
    // idSkin 1 stored but still shows look set 0. A flag is kept rather than the entry's pointer,
    // which push_back could invalidate.
    const bool entered = dealer.ProgressOf(_topic) != nullptr;
    // count 5 is the sixth and last turn.
    if (count == 5 && !saveOneTime) {
        if (const std::optional<SkinOrders> step = dealer.ProgressStep(_topic)) {
            auto& orders = Data().playerData.ListSkinOrders;
            auto it = std::find_if(orders.begin(), orders.end(), [&](const SkinOrders& o) { return o.idTopic == step->idTopic; });
            if (it != orders.end()) *it = *step;
            else orders.push_back(*step);
            Data().SavePlayerData();
        }
        // Set even when no step was due, so the other side's lookup does not try again. A topic
        // past its unlocked sets has returned above and leaves the flag untouched.
        saveOneTime = true;
    }
    // The stepped entry is the one shown, even when the step took it past the
    // unlocked look sets.
    return dealer.LookSetWithin(_topic, entered);
}

void UIPKCloseStage::OnClickChooseSkin(int id) {
    // One pick at a time: a second tap during the animations or a video request would use up
    // another turn.
    if (isChoose) return;
    const Side side = id == 0 ? Side::Left : Side::Right;
    // The id itself is compared with ran, so callers have to pass exactly 0 for left and 1 for
    // right.
    const bool correct = id == ran;
    // The piece the pick puts on is looked up before anything changes: a
    // content mistake abandons this tap and leaves the next one free.
    ShownLookSet(correct ? Game().session.idTopic : ranFail);
    isChoose = true;
    const bool petReacts = Rules().petReacts;
    // Written before the pick is carried out, because that raises count and clears hasVideo, and
    // both are reported here.
    engine().trace().Write("stage", {{"op", "pick"}, {"turn", count + 1}, {"side", side == Side::Left ? "left" : "right"},
                                     {"right", correct}, {"video", correct && hasVideo}});
    if (!correct) {
        ChooseWrong(side);
    } else if (!hasVideo) {
        ChooseCorrect(side);
    } else if (Game().testMode) {
        // Test mode gives the locked piece without a video.
        ChooseCorrect(side);
    } else {
        RequestLockedItem(side);
    }
    // The pet reacts to the tap itself, right or wrong, and does not wait for a video to be
    // granted.
    if (petReacts)
        if (auto* picker = Pet::Instance()) picker->ChangePet(true);
}

// Offers a video for the locked piece; the pick is made only in onGranted. The names are copied
// into strings that the callbacks own, since those may run after this method has returned.
void UIPKCloseStage::RequestLockedItem(Side side) {
    const ModeRules& rules = Rules();
    const std::string placement(rules.itemVideoPlacement);
    const std::string click(rules.itemVideoClickEvent);
    const std::string shown(rules.itemVideoShowEvent);
    const bool clickFirst = rules.itemClickEventFirst;
    // Action 1 is the request, 2 the video being shown and 3 the grant. The click event goes with
    // 1 and 2, before or after the video event as the mode's rules say; the grant sends the show
    // event instead.
    auto logRequest = [placement, click, clickFirst](int action) {
        RemoteConfigManager* analytics = RemoteConfigManager::Instance();
        if (!analytics) return;
        if (clickFirst) analytics->LogEvent(click);
        analytics->LogEventVideoPara("video_reward", action, placement);
        if (!clickFirst) analytics->LogEvent(click);
    };
    logRequest(1);
    Handle<UIPKCloseStage> self = this;
    ads::OfferVideo({.placement = placement,
                     .owner = this,
                     .onGranted =
                         [self, side, shown, placement] {
                             self->ChooseCorrect(side);
                             if (auto* analytics = RemoteConfigManager::Instance()) {
                                 analytics->LogEvent(shown);
                                 analytics->LogEventVideoPara("video_reward", 3, placement);
                             }
                         },
                     .onUnavailable = [self] { self->RestoreButtonsAfterFailedVideo(); },
                     .onShown = [logRequest] { logRequest(2); },
                     // The stage logs its own: its click event goes with each.
                     .logsVideoReward = false});
}

// The turn stays open: count and hasVideo are unchanged, so the player can take the other piece or
// tap the locked one again, which asks for a video once more.
void UIPKCloseStage::RestoreButtonsAfterFailedVideo() {
    isChoose = false;
    for (AlphaGroup* button : {btnLeft, btnRight})
        engine().tweens().Scale(button->object(), 1.2f, 0.2f).Delay(0.3f).SetEase(Ease::OutBounce);
    ads::ShowToast();
}

// Counts the pick and copies the total to the session at once. hasVideo is cleared last, so the
// lock does not carry over to a next turn whose lock is Unchanged.
void UIPKCloseStage::ChooseCorrect(Side side) {
    amountRight += 1;
    Game().session.amountRight = amountRight;
    PlayClip(engine().random().Int(0, 1) == 0 ? &AudioManager::happ1 : &AudioManager::happy);
    DelegateManager::DlgAnimRightWrong(true, engine().random().Int(1, 3));
    PutOn(side, true);
    Vibrate();
    hasVideo = false;
}

// A wrong pick adds nothing to amountRight but uses up its turn all the same, as PutOn leads to
// SetClothes, which raises count.
void UIPKCloseStage::ChooseWrong(Side side) {
    PutOn(side, false);
    PlayClip(engine().random().Int(0, 1) == 0 ? &AudioManager::happ1 : &AudioManager::happy);
    DelegateManager::DlgAnimRightWrong(true, engine().random().Int(1, 3));
    Vibrate();
    hasVideo = false;
}

void UIPKCloseStage::Vibrate() {
    VibrationManager::VibrateIfOn(80);
}

void UIPKCloseStage::PutOn(Side side, bool correct) {
    const bool hostPair = Rules().hostPair;
    // SetClothesRight raises count. AnimLeftRight is therefore started while count still stands
    // for the picked turn, whereas the resets below start when it already stands for the next.
    if (hostPair) StartRoutine(AnimLeftRight(side));
    SetClothesRight(correct ? Game().session.idTopic : ranFail);
    if (!hostPair) {
        EffectBtnLeftRight(side);
        StartRoutine(ResetLeft());
        StartRoutine(ResetRight());
    }
}

const std::string& UIPKCloseStage::ShownLookSet(int _topic) {
    // Uses what the turn's set-up remembered. Only when no turn has been set up yet (-1) is the
    // look set worked out afresh.
    const int shown = _topic == Game().session.idTopic ? shownOwnSet : shownFailSet;
    const int lookSet = shown >= 0 ? shown : GetIdTopicUnlock(_topic);
    return Data().skinAssets.At(_topic, lookSet).nameTopic;
}

void UIPKCloseStage::SetClothesRight(int _topic) {
    const std::string name = ShownLookSet(_topic);
    const bool isRight = _topic == Game().session.idTopic;
    // Has to run before SetClothes, while count is still this turn's index. The duel topic's look
    // set is recorded for a wrong pick too, so the record also tells what the right piece would
    // have been.
    Game().session.picks.Record(count, isRight, isRight ? name : ShownLookSet(Game().session.idTopic));
    // Ends this turn's draw, so the next turn draws again. It follows the ShownLookSet calls,
    // which may fall back on it.
    idSkinMax = -1;
    SetClothes(name, 0);
}

// Slots count from 1 and turns from 0: the third pick has k 2, fills worn[2] and is announced as
// slot 3. count is raised before DlgSkin, so whoever handles that call finds the turn already
// closed.
void UIPKCloseStage::SetClothes(const std::string& _topic, int /*_ran*/) {
    const int k = count;
    count = k + 1;
    if (k < 0 || k > 5) return;
    const std::string name = SlotSkinName(_topic, static_cast<Skin>(k + 1));
    Game().session.worn.at(static_cast<size_t>(k)) = name;
    DelegateManager::DlgSkin(k + 1, name);
}

// Draws from the same pool as the turns but leaves ranFail as it is; an empty pool throws.
int UIPKCloseStage::RandomTopicFail() { return TurnDealer::DrawWrongTopic(engine().random(), topicFail); }

}  // namespace stylora
