#include "home/UIHome.h"

#include <utility>

#include "ads/FullScreenRequest.h"
#include "ads/AdsManagerAdmob.h"
#include "ads/AdsManagerMax.h"
#include "ads/RemoteConfigManager.h"
#include "core/DataManager.h"
#include "core/DelegateManager.h"
#include "core/GameManager.h"
#include "core/Managers.h"
#include "core/ModeRules.h"
#include "core/PlayerPrefManager.h"
#include "core/PopupManager.h"
#include "core/Toast.h"
#include "nativeads/NativeAdsUnitBase.h"
#include "nativeads/VelmoraNativeAdsManager.h"
#include "platform/Engine.h"
#include "platform/Tweens.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace stylora {
namespace {

constexpr float kGirlScale = 100;
constexpr float kDuelButtonDelay = 2, kDuelButtonSeconds = 0.3f;
constexpr float kFillDelay = 1, kFillSeconds = 0.3f, kPopupDelay = 0.5f;
// The live button: white when open, grey (140, 140, 140) while locked.
constexpr Color kOpen = Color::Rgba(0xffffffff), kLocked = Color::Rgba(0x8c8c8cff);
// The native mode buttons show the ads of the banner slot.
constexpr int kNativeButtonSlot = 1;

// Enabled and white, or disabled and grey, with its labels.
void SetLiveTone(SceneObject* button, bool open) {
    if (!button) return;
    if (auto* press = button->GetComponent<Button>()) press->interactable = open;
    const Color tone = open ? kOpen : kLocked;
    if (auto* image = button->GetComponent<Image>()) image->color = tone;
    for (auto& child : button->children())
        if (auto* label = child->GetComponent<Text>()) label->color = tone;
}

void SetSortingOrder(SceneObject* button, int order) {
    if (!button) return;
    if (auto* canvas = button->GetComponent<Canvas>()) canvas->sortingOrder = order;
}

void LogEvent(const char* event) {
    if (auto* analytics = RemoteConfigManager::Instance()) analytics->LogEvent(event);
}

}  // namespace

STYLORA_FIELD_TABLE(UIHome)

void UIHome::OnCreate() {
    UIScreenBase::OnCreate();
    instance_ = this;
    // Named so that the scene and delayed calls can reach them.
    RegisterMethod("ShowNewMode", [this] { ShowNewMode(); });
    RegisterMethod("LoadUIClothes", [this] { LoadUIClothes(); });
    RegisterMethod("PopupShopCharAuto", [this] { PopupShopCharAuto(); });
    RegisterMethod("SetTutDance", [this] { SetTutDance(); });
}

void UIHome::OnEnable() {
    UIScreenBase::OnEnable();
    leaving_ = false;
}

// The per-topic backgrounds of the base are not used here.
void UIHome::OnStart() {
    GameManager& game = RequireGame();
    Prefs& prefs = engine().prefs();
    game.LoadCurtain();
    engine().tweens().Scale(btnStarts, 1, kDuelButtonSeconds).Delay(kDuelButtonDelay).SetEase(Ease::OutBack);
    player->SetActive(true);
    player->localScale = {kGirlScale, kGirlScale};
    if (!game.testMode)
        if (auto* admob = AdsManagerAdmob::Instance()) admob->InitBanner();
    SetLiveButton();
    if (prefs.GetInt(PlayerPrefManager::UnlockSkin) <= 0) UpdateProgress();
    else newMode->SetActive(false);
    if (prefs.GetInt(PlayerPrefManager::TutPK) == 0) {
        tutPk->SetActive(true);
        SetSortingOrder(btnStarts, kTutButtonOrder);
        SetSortingOrder(btnNativePk, kTutButtonOrder);
        handPk->SetActive(true);
    }
    if (prefs.GetInt(PlayerPrefManager::NativeOnOff) == 1) {
        StartRoutine(NativeButtonCheck());
    } else {
        if (btnNativePk) btnNativePk->SetActive(false);
        if (btnNativeLive) btnNativeLive->object()->SetActive(false);
    }
    // Scene wiring: the dance entry, then the shop of every third level
    // unless a tutorial holds the screen (it would sit under the overlay).
    SetTutDance();
    if (!tutPk->activeSelf()) PopupShopCharAuto();
}

void UIHome::SetLiveButton() {
    const PlayerData& data = RequireData().playerData;
    const bool open = data.level >= kLiveLevel;
    SetLiveTone(btnLive->object(), open);
    if (lockLive) lockLive->SetActive(!open);
    Prefs& prefs = engine().prefs();
    if (prefs.GetInt(PlayerPrefManager::TutPK) == 1 && prefs.GetInt(PlayerPrefManager::TutBubble) != 1 && open &&
        !DataManager::isClaimSkin) {
        ShowTutorial(kTutOrder, btnLive->object(), kTutButtonOrder, handLive);
        if (btnNativeLive) SetSortingOrder(btnNativeLive->object(), kTutButtonOrder);
    }
}

void UIHome::ShowTutorial(int overlayOrder, SceneObject* button, int buttonOrder, SceneObject* hand) {
    tutPk->SetActive(true);
    SetSortingOrder(tutPk, overlayOrder);
    SetSortingOrder(button, buttonOrder);
    hand->SetActive(true);
}

void UIHome::UpdateProgress() {
    if (DataManager::isClaimSkin || tutPk->activeSelf()) return;
    const PlayerData& data = RequireData().playerData;
    if (!GameManager::isWin) imgFill->fillAmount = static_cast<float>(data.fillNewMode) / 3;
    if (imgFill->fillAmount >= kFull) Unlocked();
    if (data.level < 2 || imgFill->fillAmount >= kFull || !GameManager::isWin) return;

    // The bar starts where it stood before the game just played.
    imgFill->fillAmount = (static_cast<float>(data.fillNewMode) - 1) / 3;
    const float target = imgFill->fillAmount + kThird;
    if (target >= kFull) RequireGame().NoClick->SetActive(true);
    engine().tweens().Fill(imgFill, target, kFillSeconds).Delay(kFillDelay).OnComplete([self = Handle<UIHome>(this)] {
        UIHome* home = self.Get();
        if (!home) return;
        GameManager::isWin = false;
        if (home->imgFill->fillAmount < kFull) return;
        if (!home->isShow) home->Invoke("ShowNewMode", kPopupDelay);
        home->Unlocked();
    });
}

void UIHome::Unlocked() {
    RequireGame().unlockNewMode = true;
    SceneObject* icon = newMode->GetChild(0);
    if (auto* animator = icon->GetComponent<Animator>()) animator->SetEnabled(true);
    icon->GetChild(0)->SetActive(true);
}

void UIHome::LoadScene() {
    if (std::exchange(leaving_, true)) return;
    if (btnNativePk) btnNativePk->SetActive(false);
    ads::LeaveThrough(*this, std::string(RulesOf(ModePlay::MainMode).startPlacement), [self = Handle<UIHome>(this)] {
        if (UIHome* home = self.Get()) home->StartDuel();
    });
}

void UIHome::StartDuel() {
    RequireGame().session.modeCur = ModePlay::MainMode;
    LeaveHome(UIScreen::UIPK);
    LogEvent("start_game_pk");
    engine().prefs().SetInt(PlayerPrefManager::TutPK, 1);
}

void UIHome::LiveModeClick() {
    if (std::exchange(leaving_, true)) return;
    if (RequireGame().testMode) {
        StartRoutine(StartLive());
        return;
    }
    ads::LeaveThrough(*this, std::string(RulesOf(ModePlay::LiveMode).startPlacement), [self = Handle<UIHome>(this)] {
        if (UIHome* home = self.Get()) home->StartLiveAfterPress();
    });
}

void UIHome::LockedLiveClick() { ShowGameToast(kLiveLockedMessage); }

// The press plays on the live button that is showing: the mode's own or its native version.
void UIHome::StartLiveAfterPress() {
    ButtonClick* shown = btnLive;
    if (btnNativeLive && btnNativeLive->object()->activeInHierarchy()) shown = btnNativeLive;
    shown->OnClick([self = Handle<UIHome>(this)] {
        if (UIHome* home = self.Get()) home->StartRoutine(home->StartLive());
    });
}

Routine UIHome::StartLive() {
    co_await NextFrame();
    GameManager& game = RequireGame();
    game.session.idTopic = engine().random().Int(0, 6);
    game.session.nameTopic = DataManager::GetNameTopic(game.session.idTopic);
    game.session.modeCur = ModePlay::LiveMode;
    LeaveHome(UIScreen::UIWearClothes);
    LogEvent("start_game_live");
    engine().prefs().SetInt(PlayerPrefManager::TutBubble, 1);
}

void UIHome::LoadUIClothes() {
    GameManager& game = RequireGame();
    game.session.modeCur = ModePlay::MainMode;
    game.session.idTopic = engine().random().Int(0, 6);
    game.session.nameTopic = DataManager::GetNameTopic(game.session.idTopic);
    LeaveHome(UIScreen::UIWearClothesMain);
    LogEvent("start_game_pk");
    engine().prefs().SetInt(PlayerPrefManager::TutPK, 1);
}

void UIHome::LeaveHome(UIScreen next) {
    player->SetActive(false);
    RequireGame().Show(next);
}

void UIHome::ShowPopupNewMode() { RequirePopups().SpawnPopup(PopupType::PopupNewMode); }

void UIHome::ShowNewMode() {
    RequirePopups().SpawnPopup(PopupType::PopupNewMode);
    LogEvent("popup_special_mode_show");
}

void UIHome::ShowPopupAlbum() { RequirePopups().SpawnPopup(PopupType::PopupAlbum); }

void UIHome::PopupShopChar() {
    RequirePopups().SpawnPopup(PopupType::PopupShopChar);
    LogEvent("popup_char_shop_show");
}

void UIHome::PopupShopCharAuto() {
    const GameManager& game = RequireGame();
    if (!GameManager::isWin || game.unlockNewMode) return;
    const PlayerData& data = RequireData().playerData;
    if (data.level % 3 != 0 && data.level_live % 3 != 0) return;
    isShow = true;
    // The shop lifts the blocker as it opens; one that cannot open leaves none behind.
    SceneObject* blocker = RequireGame().NoClick;
    blocker->SetActive(true);
    try {
        PopupShopChar();
    } catch (...) {
        blocker->SetActive(false);
        throw;
    }
}

void UIHome::SetTutDance() {
    if (engine().prefs().GetInt(PlayerPrefManager::TutDance) == 1) {
        iconDance->SetActive(true);
        return;
    }
    if (RequireData().playerData.level != 3) return;
    iconDance->SetActive(true);
    // Only the dance picker ends this tutorial; without it the overlay would hold the player here.
    if (!dancePanel) return;
    tutPk->SetActive(true);
    SetSortingOrder(tutPk, kTutDanceOrder);
    danceOrder_ = btnDance2->sortingOrder;
    btnDance2->sortingOrder = kTutDanceButtonOrder;
    handDance->SetActive(true);
    isTutDance = true;
}

bool UIHome::FinishDanceTutorial() {
    if (!isTutDance) return false;
    isTutDance = false;
    tutPk->SetActive(false);
    // The lift over the overlay ends with the tutorial: popups draw over the picker again.
    btnDance2->sortingOrder = danceOrder_;
    handDance->SetActive(false);
    return true;
}

Routine UIHome::NativeButtonCheck() {
    ShowNative(false, false);
    for (;;) {
        RemoteConfigManager* remote = RemoteConfigManager::Instance();
        if (remote && remote->CheckTimeValid()) {
            const int roll = engine().random().Int(0, 999);
            AdsManagerMax* ads = AdsManagerMax::Instance();
            if (ads && ads->IsLoaded()) {
                ShowNative(false, false);
                countTimeMax = 0;
                co_return;
            }
            // Native buttons without an ad to show would be empty offers: wait for one.
            if (NativeAdReady()) {
                if (countTimeMax == 0 && ads) ads->ResetTime();
                ++countTimeMax;
                NativePass(roll);
            }
        }
        co_await Wait(1);
    }
}

void UIHome::NativePass(int roll) {
    RemoteConfigManager& remote = *RemoteConfigManager::Instance();
    const int p = remote.ran2Button;
    if (p == 100) {
        ShowNative(true, true);
    } else if (roll < p * 10) {
        ShowNative(true, false);
    } else if (!btnLive->button()->interactable) {
        return;  // the live button is locked: nothing changes this pass
    } else {
        ShowNative(false, true);
    }
    remote.timeNativeAdsCur = 0;
    remote.timeMinInitNaAds = remote.timeLoopNaAds;
}

// The home's native unit holds an ad of its slot, or the slot's cache has one
// the unit takes at its next fetch.
bool UIHome::NativeAdReady() const {
    VelmoraNativeAdsManager* manager = VelmoraNativeAdsManager::Find();
    if (!manager) return false;
    if (manager->IsNativeAdReady(kNativeButtonSlot)) return true;
    return nativeAds && nativeAds->nativeAdsInfo && nativeAds->nativeAdsInfo->nativeAd;
}

// Each mode button gives way only to a native counterpart that is there. A
// tutorial's hand moves with it: the overlay leaves only the button that shows
// within reach, and the hand must point at that one.
void UIHome::ShowNative(bool pk, bool live) {
    if (btnNativePk) {
        btnNativePk->SetActive(pk);
        btnStarts->SetActive(!pk);
        handPk->SetParent(pk ? btnNativePk : btnStarts);
    }
    if (btnNativeLive) {
        btnNativeLive->object()->SetActive(live);
        btnLive->object()->SetActive(!live);
        handLive->SetParent((live ? btnNativeLive : btnLive)->object());
        // Locked with the live button (after its enable step has freed it): it must not open the mode early.
        if (live) SetLiveTone(btnNativeLive->object(), RequireData().playerData.level >= kLiveLevel);
    }
}

}  // namespace stylora
