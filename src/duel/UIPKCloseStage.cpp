// The stage's turns: what each turn offers, the video lock, the picks and the
// pieces put on. Presentation and finish are in the files beside this one.
#include "duel/UIPKCloseStage.h"

#include <algorithm>
#include <stdexcept>

#include "ads/AdsManagerAdmob.h"
#include "ads/AdsManagerMax.h"
#include "ads/FullScreenRequest.h"
#include "ads/RemoteConfigManager.h"
#include "audio/AudioManager.h"
#include "audio/VibrationManager.h"
#include "characters/Pet.h"
#include "core/DataManager.h"
#include "core/DelegateManager.h"
#include "core/GameManager.h"
#include "core/Managers.h"
#include "core/PlayerPrefManager.h"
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

int UIPKCloseStage::UnlockedLookSets(int _topic) {
    const auto& sets = Data().skinAssets.topics.at(static_cast<size_t>(_topic)).Skins;
    return static_cast<int>(std::count_if(sets.begin(), sets.end(), [](const SkinAsset::Skin& s) { return !s.isLock; }));
}

SkinOrders* UIPKCloseStage::ProgressOf(int _topic) {
    auto& orders = Data().playerData.ListSkinOrders;
    auto it = std::find_if(orders.begin(), orders.end(), [_topic](const SkinOrders& o) { return o.idTopic == _topic; });
    return it == orders.end() ? nullptr : &*it;
}

STYLORA_FIELD_TABLE(UIPKCloseStage)

const ModeRules& UIPKCloseStage::Rules() const { return rules_ ? *rules_ : RulesOf(Game().modeCur); }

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

void UIPKCloseStage::OnStart() {
    UIScreenBase::OnStart();
    // The stage that plays is the one the slot symbols and the rival reach.
    instance_ = this;
    DressUpStage::SetCurrent(this, this);
    GameManager& gm = Game();
    Prefs& prefs = engine().prefs();
    const bool firstOpen = prefs.GetInt(PlayerPrefManager::First_Open) == 0;
    if (firstOpen) {
        playerA->SetActive(true);
        playerB->SetActive(true);
        gm.idTopic = 1;
        gm.nameTopic = "Beach";
        gm.modeCur = ModePlay::MainMode;
        gm.LoadCurtain();
    }
    // The stage plays the game it opened for, whatever another flow sets later.
    rules_ = &RulesOf(gm.modeCur);
    ranVideo = engine().random().Int(0, 4);
    // After the very first game the wrong topics come from the whole catalogue,
    // or in the "ABTestTopic" variant 1 from the topic choice's carousel (the
    // special mode keeps the scene's pool).
    if (prefs.GetInt(PlayerPrefManager::First_Open) == 1) {
        if (prefs.GetInt(PlayerPrefManager::ABTestTopic) != 1) topicFail = gm.allTopics;
        else if (Rules().carouselWrongTopics) topicFail = gm.session.carouselIds;
    }
    if (auto it = std::find(topicFail.begin(), topicFail.end(), gm.idTopic); it != topicFail.end()) topicFail.erase(it);

    txtNameTopic->text = gm.nameTopic;
    HandeModePlay();
    // The bundle is offered only while there is a look set queued to show in it.
    if (viewBundle) viewBundle->SetActive(!Data().playerData.skinsViewBundle.empty());
    if (!skinSymsbols.empty()) skinSymsbols.front()->SetStateCur();
    const ModeRules& rules = Rules();
    if (!rules.hostPair) UpdateSkinImgRight(0.5f);

    if (!gm.testMode) {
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
    playerB->SetActive(true);

    if (rules.suggestsLooks) {
        if (prefs.GetInt(PlayerPrefManager::First_Open) == 1) StartRoutine(ShowPopupSugesst());
        LogFlowStart("game_special_details");
    }
    if (rules.hostPair) StartRoutine(HandleAnimLeftRightChar());
    if (rules.flowEventAtStart) LogFlowStart(rules.flowEvent);
}

void UIPKCloseStage::LogFlowStart(std::string_view name) {
    GameManager& gm = Game();
    const int skinId = GetIdTopicUnlock(gm.idTopic, false);
    if (auto* analytics = RemoteConfigManager::Instance()) analytics->LogEventFlowGame(std::string(name), 0, gm.nameTopic, skinId, gm.danceId);
    gm.idChar1 = skinId;
}

void UIPKCloseStage::HandeModePlay() {
    const bool showsTemplate = Rules().templateLookSet >= 0;
    imgTemplate->SetActive(showsTemplate);
    if (showsTemplate) topic->SetActive(false);
}

void UIPKCloseStage::UpdateSkinImgRight(float time) {
    if (count >= 6) return;
    Random& random = engine().random();
    ran = random.Int(0, 1);
    ranFail = RandomTopicFail();
    StartRoutine(SetAudioLeftRight(time));

    const int own = Game().idTopic;
    int leftTopic = own, rightTopic = ranFail;
    SetIconVideo(static_cast<Side>(ran));
    if (ran == 1) {
        leftTopic = ranFail;
        rightTopic = own;
    }
    const int leftSet = GetIdTopicUnlock(leftTopic, true);
    const int rightSet = GetIdTopicUnlock(rightTopic, true);
    shownOwnSet = ran == 1 ? rightSet : leftSet;
    shownFailSet = ran == 1 ? leftSet : rightSet;
    SetIcon(leftTopic, rightTopic, leftSet, rightSet);
}

void UIPKCloseStage::SetIconVideo(Side correct) {
    bool locked = false;
    if (const int fixed = Rules().lockedTurn; fixed >= 0) {
        locked = count == fixed;
    } else {
        if (Data().playerData.level < 2) return;
        locked = count == ranVideo;
    }
    if (!locked) {
        videoLeft->SetActive(false);
        videoRight->SetActive(false);
        hasVideo = false;
        return;
    }
    hasVideo = true;
    (correct == Side::Left ? videoLeft : videoRight)->SetActive(true);
}

int UIPKCloseStage::GetIdTopicUnlock(int _topic, bool state) {
    GameManager& gm = Game();
    DataManager& dm = Data();
    const int unlocked = UnlockedLookSets(_topic);
    const bool own = _topic == gm.idTopic;
    // A mode with a template look always deals that look set for its own topic.
    const int templateSet = Rules().templateLookSet;
    const bool fixedOwn = templateSet >= 0 && own;
    SkinOrders* entry = ProgressOf(_topic);

    if (entry && entry->idSkin >= unlocked) {
        if (state && idSkinMax == -1) {
            if (unlocked == 0) throw std::out_of_range("topic " + std::to_string(_topic) + " has no unlocked look set");
            idSkinMax = engine().random().Int(0, unlocked - 1);
        }
        return fixedOwn ? templateSet : idSkinMax;
    }
    if (state && count == 5 && !saveOneTime) {
        SkinOrders* current = ProgressOf(gm.idTopic);
        if (entry) {
            if (current && current->idSkin < unlocked) {
                current->idSkin = GetSkinUnlock(entry->idSkin);
                dm.SavePlayerData();
            }
        } else if (!current) {
            dm.playerData.ListSkinOrders.emplace_back(gm.idTopic, 1);
            dm.SavePlayerData();
        }
        saveOneTime = true;
    }
    if (entry) {
        if (fixedOwn) return templateSet;
        return own ? entry->idSkin : entry->idSkin - 1;
    }
    return fixedOwn ? templateSet : 0;
}

int UIPKCloseStage::GetSkinUnlock(int id) const {
    const auto& sets = Data().skinAssets.topics.at(static_cast<size_t>(Game().idTopic)).Skins;
    for (int i = id + 1; i < static_cast<int>(sets.size()); ++i)
        if (!sets[static_cast<size_t>(i)].isLock) return i;
    return id;
}

void UIPKCloseStage::OnClickChooseSkin(int id) {
    if (isChoose) return;
    const Side side = id == 0 ? Side::Left : Side::Right;
    const bool correct = id == ran;
    // The piece the pick puts on is looked up before anything changes: a
    // content mistake abandons this tap and leaves the next one free.
    ShownLookSet(correct ? Game().idTopic : ranFail);
    isChoose = true;
    const bool petReacts = Rules().petReacts;
    engine().trace().Write("stage", {{"op", "pick"}, {"turn", count + 1}, {"side", side == Side::Left ? "left" : "right"},
                                     {"right", correct}, {"video", correct && hasVideo}});
    if (!correct) {
        ChooseWrong(side);
    } else if (!hasVideo) {
        ChooseCorrect(side);
    } else if (Game().testMode) {
        ChooseCorrect(side);
    } else {
        RequestLockedItem(side);
    }
    if (petReacts)
        if (auto* picker = Pet::Instance()) picker->ChangePet(true);
}

void UIPKCloseStage::RequestLockedItem(Side side) {
    const ModeRules& rules = Rules();
    const std::string placement(rules.itemVideoPlacement);
    const std::string click(rules.itemVideoClickEvent);
    const std::string shown(rules.itemVideoShowEvent);
    const bool clickFirst = rules.itemClickEventFirst;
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

void UIPKCloseStage::RestoreButtonsAfterFailedVideo() {
    isChoose = false;
    for (SceneObject* button : {btnLeft, btnRight})
        engine().tweens().Scale(button, 1.2f, 0.2f).Delay(0.3f).SetEase(Ease::OutBounce);
    Game().toast->SetActive(true);
}

void UIPKCloseStage::ChooseCorrect(Side side) {
    amountRight += 1;
    Game().amountRight = amountRight;
    PlayClip(engine().random().Int(0, 1) == 0 ? &AudioManager::happ1 : &AudioManager::happy);
    DelegateManager::DlgAnimRightWrong(true, engine().random().Int(1, 3));
    PutOn(side, true);
    Vibrate();
    hasVideo = false;
}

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
    if (hostPair) StartRoutine(AnimLeftRight(side));
    SetClothesRight(correct ? Game().idTopic : ranFail);
    if (!hostPair) {
        EffectBtnLeftRight(side);
        StartRoutine(ResetLeft());
        StartRoutine(ResetRight());
    }
}

const std::string& UIPKCloseStage::ShownLookSet(int _topic) {
    const int shown = _topic == Game().idTopic ? shownOwnSet : shownFailSet;
    const int lookSet = shown >= 0 ? shown : GetIdTopicUnlock(_topic, false);
    return Data().skinAssets.At(_topic, lookSet).nameTopic;
}

void UIPKCloseStage::SetClothesRight(int _topic) {
    const std::string name = ShownLookSet(_topic);
    const bool isRight = _topic == Game().idTopic;
    Game().session.picks.Record(count, isRight, isRight ? name : ShownLookSet(Game().idTopic));
    idSkinMax = -1;
    SetClothes(name, 0);
}

void UIPKCloseStage::SetClothes(const std::string& _topic, int /*_ran*/) {
    const int k = count;
    count = k + 1;
    if (k < 0 || k > 5) return;
    const std::string name = SlotSkinName(_topic, static_cast<Skin>(k + 1));
    Game().session.worn.at(static_cast<size_t>(k)) = name;
    DelegateManager::DlgSkin(k + 1, name);
}

int UIPKCloseStage::RandomTopicFail() {
    if (topicFail.empty()) throw std::out_of_range("the stage has no wrong topic to draw");
    return topicFail.at(static_cast<size_t>(engine().random().Index(static_cast<int>(topicFail.size()))));
}

}  // namespace stylora
