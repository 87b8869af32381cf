/*
 * Runs the special mode's entry popup. Each opening hides both buttons, dresses the preview in the
 * reward look and starts OnBtnX, which brings the buttons in after a delay according to whether
 * the mode is unlocked. The play button goes from ButtonClaim to LoadScene, through an
 * interstitial, and on to LoadLevel, which sets up the session and shows the dress-up screen. The
 * preference written there decides whether later openings also get a close button.
 */
#include "home/PopupNewMode.h"

#include <utility>

#include "ads/FullScreenRequest.h"
#include "ads/RemoteConfigManager.h"
#include "audio/ButtonClick.h"
#include "characters/CombinedSkinCustom.h"
#include "core/DataManager.h"
#include "core/DelegateManager.h"
#include "core/GameManager.h"
#include "core/Managers.h"
#include "core/ModeRules.h"
#include "core/PopupInit.h"
#include "platform/Engine.h"
#include "platform/Errors.h"
#include "platform/Require.h"
#include "platform/ui/Animator.h"

namespace stylora {
namespace {

// A button without an Animator is accepted and simply does not pulse.
void SetAnimator(ButtonClick* button, bool on) {
    if (auto* animator = button->object()->GetComponent<Animator>()) animator->SetEnabled(on);
}

}  // namespace

STYLORA_FIELD_TABLE(PopupNewMode)

void PopupNewMode::OnEnable() {
    leaving_ = false;
    RequireGame().NoClick->SetActive(false);
    // Reused on every opening: the buttons come in again.
    btnPlay->object()->SetActive(false);
    btnX->object()->SetActive(false);
    const SkinAsset::Skin& reward = RequireData().skinAssets.At(kTopic, kRewardSkin);
    for (size_t slot = 0; slot < reward.sprSkins.size(); ++slot)
        playerSkins->SetSkinShop(reward.nameTopic + "/" + reward.sprSkins[slot].name, static_cast<int>(slot));
    playerSkins->MixSkin();
    StartRoutine(OnBtnX());
}

// Unlocked, the play button comes after 1 second and the close button after 2; Pop runs as its own
// routine, so its 0.3 seconds are not added. Locked, the note shows, the close button comes after
// 1 second and the play button stays hidden.
Routine PopupNewMode::OnBtnX() {
    if (RequireGame().unlockNewMode) {
        txtUnlock->SetActive(false);
        co_await Wait(kButtonDelay);
        StartRoutine(Pop(btnPlay));
        // The first time the open mode is offered, it can only be played.
        if (engine().prefs().GetInt(Open_Popup_First) == 0) co_return;
    } else {
        txtUnlock->SetActive(true);
    }
    co_await Wait(kButtonDelay);
    StartRoutine(Pop(btnX));
}

Routine PopupNewMode::Pop(ButtonClick* button) {
    button->object()->SetActive(true);
    SetAnimator(button, true);
    co_await Wait(kButtonPulse);
    SetAnimator(button, false);
}

void PopupNewMode::ButtonClaim() {
    btnPlay->OnClick([self = Handle<PopupNewMode>(this)] {
        if (PopupNewMode* popup = self.Get()) popup->LoadScene();
    });
}

void PopupNewMode::LoadScene() {
    // exchange returns the old value: the first press reads false and goes on, a second reads true
    // and stops here.
    if (std::exchange(leaving_, true)) return;
    ads::LeaveThrough(*this, std::string(RulesOf(ModePlay::NewMode).startPlacement), [self = Handle<PopupNewMode>(this)] {
        if (PopupNewMode* popup = self.Get()) popup->LoadLevel();
    });
}

void PopupNewMode::LoadLevel() {
    // From now on OnBtnX no longer stops after the play button, so the next opening can be closed.
    engine().prefs().SetInt(Open_Popup_First, 1);
    if (auto* analytics = RemoteConfigManager::Instance()) analytics->LogEvent("start_special_mode");
    GameManager& game = RequireGame();
    game.session.modeCur = ModePlay::NewMode;
    // The stage reads its topic when it starts, on the next frame; its name
    // is set too, so the stage's label and its start event name the topic.
    game.session.idTopic = kTopic;
    game.session.nameTopic = DataManager::GetNameTopic(kTopic);
    game.Show(UIScreen::UIWearClothes);
    RequireData().skinAssets.At(kTopic, kRewardSkin).isLock = false;
    object()->SetActive(false);
}

void PopupNewMode::ExitDialog() {
    // Both buttons go first, so neither can be pressed while the popup closes.
    btnPlay->object()->SetActive(false);
    btnX->object()->SetActive(false);
    Require<PopupInit>(object()).ExitDialog();
}

}  // namespace stylora
