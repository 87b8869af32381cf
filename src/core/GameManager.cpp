/*
 * Picks the first screen of the scene, switches between the screens afterwards, and runs the
 * curtain, the music volume and the popups for them. A switch goes through Show, which hides the
 * other roots and raises the hub event; this object's own subscription then receives it and shows
 * the new root. That second half works only while the component is enabled. Work on claimed looks
 * is passed on to the operations object the scene builder supplies, which must be set before the
 * start step.
 */
#include "core/GameManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/DelegateManager.h"
#include "core/Managers.h"
#include "core/PlayerPrefManager.h"
#include "core/PopupManager.h"
#include "core/Toast.h"
#include "platform/Engine.h"
#include "platform/Errors.h"
#include "platform/HeapReturn.h"
#include "platform/Renderer.h"
#include "platform/Sprite.h"
#include "platform/Trace.h"

namespace stylora {
namespace {
constexpr float kCurtainOpenSeconds = 0.8f;
constexpr float kVolumeStep = 0.1f;
// The screens before let their pictures go this long after they were last drawn;
// handing the heap back then returns them, and keeps the work out of the new
// screen's first frames (which would fault back in what was just returned).
constexpr float kHeapReturnDelay = SpriteLibrary::kKeepSeconds + 0.5f;
// One name for registering, scheduling and cancelling, which must all agree for the delayed call
// to be found.
constexpr std::string_view kReturnFreedHeap = "ReturnFreedHeap";
}  // namespace

STYLORA_FIELD_TABLE(GameManager)

void GameManager::OnEnable() { screens_ = DelegateManager::dlgUIScreen.Add(this, &GameManager::SetStateUIScreen); }

void GameManager::OnDisable() { screens_.Reset(); }

void GameManager::OnCreate() {
    instance_ = this;
    // Registered at creation, ahead of the first screen switch that schedules it by this name.
    RegisterMethod(std::string(kReturnFreedHeap), [] { ReturnFreedHeap(); });
}

void GameManager::OnStart() {
    if (engine().prefs().GetInt(PlayerPrefManager::First_Open) != 0) {
        // The roots are set directly here, without the hub event, so the trace entry that
        // SetStateUIScreen would write is written by hand.
        UIHome->SetActive(true);
        UIWearClothesMain->SetActive(false);
        TraceScreen(UIScreen::UIHome);
    } else {
        // The very first game goes straight into the main dress-up stage.
        UIHome->SetActive(false);
        UIWearClothesMain->SetActive(true);
        session.modeCur = ModePlay::MainMode;
        TraceScreen(UIScreen::UIWearClothesMain);
    }
    // Comes after the first screen is chosen, so a claim that reloaded the scene can still replace
    // that choice.
    ClaimedLooks().ClaimBranch(*this);
}

ClaimedLookOperations& GameManager::ClaimedLooks() const {
    if (!claimedLooks) throw LookupError("GameManager.claimedLooks is not set");
    return *claimedLooks;
}

void GameManager::SetSkinUnlock(const std::string& _nameTopic, bool state) {
    ClaimedLooks().SetSkinUnlock(*this, _nameTopic, state);
}
void GameManager::PKUnlockCharFirst(const std::string& _nameTopic) {
    // The operation takes the name by value, so the routine holds its own copy after this
    // reference's string is gone.
    StartRoutine(ClaimedLooks().PKUnlockCharFirst(*this, _nameTopic));
}
void GameManager::SavePlayerAlbum() { StartRoutine(ClaimedLooks().SavePlayerAlbum(*this)); }

void GameManager::TraceScreen(UIScreen screen) {
    engine().trace().Write("screen", {{"screen", std::string(UIScreenName(screen))}});
}

namespace {

// The screen registry: each screen and the field that holds its root.
constexpr std::pair<UIScreen, SceneObject* GameManager::*> kScreenRoots[] = {
    {UIScreen::UIHome, &GameManager::UIHome},
    {UIScreen::UIPK, &GameManager::UIPK},
    {UIScreen::UIWearClothes, &GameManager::UIWearClothes},
    {UIScreen::UIWearClothesMain, &GameManager::UIWearClothesMain},
    {UIScreen::UIPKLive, &GameManager::UIPKLive},
    {UIScreen::UIPKLiveMain, &GameManager::UIPKLiveMain},
    {UIScreen::UIWinReward, &GameManager::UIWinReward},
};

}  // namespace

SceneObject* GameManager::ScreenRoot(UIScreen screen) const {
    for (const auto& [value, root] : kScreenRoots)
        if (value == screen) return this->*root;
    // None and unknown values end here; callers take null as "no such screen".
    return nullptr;
}

void GameManager::Show(UIScreen screen) {
    if (SceneObject* next = ScreenRoot(screen)) {
        // Hiding comes before the event, so the old root is already off when the new one turns on.
        // Every root other than the target is dereferenced, so all of them must be set. A target
        // that is already showing is left alone.
        for (const auto& entry : kScreenRoots) {
            SceneObject* root = this->*entry.second;
            if (root != next && root->activeSelf()) root->SetActive(false);
        }
    }
    // Raised even when no root was found, so other subscribers still hear the value.
    DelegateManager::DlgUIScreen(screen);
}

void GameManager::PrepareScreen(UIScreen screen) {
    Renderer* renderer = engine().renderer();
    SceneObject* root = ScreenRoot(screen);
    // A root that is already active has nothing to prepare, and without a renderer there are no
    // pictures to make.
    if (renderer && root && !root->activeSelf()) renderer->PrepareAhead(*root);
}

void GameManager::SetStateUIScreen(UIScreen _uiScreen) {
    SceneObject* root = ScreenRoot(_uiScreen);
    if (!root) return;
    TraceScreen(_uiScreen);
    // Drops a pending call first, so quick switches end in one heap return, timed from the last of
    // them.
    CancelInvoke(kReturnFreedHeap);
    Invoke(kReturnFreedHeap, kHeapReturnDelay);
    root->SetActive(true);
}

void GameManager::SetCurtainAnimation(std::string_view animation, bool loop) {
    // The curtain's object may be hidden, so it is activated before the animation is set on it.
    curtain->object()->SetActive(true);
    curtain->state().SetAnimation(0, animation, loop);
}

void GameManager::LoadCurtain() { StartRoutine(LoadCurtainRoutine()); }

Routine GameManager::LoadCurtainRoutine() {
    SetCurtainAnimation(kCurtainOpenIdle, true);
    co_await Wait(kCurtainOpenSeconds);
    SetCurtainAnimation(kCurtainOpenIdle, true);
}

void GameManager::LoadingAds(bool state) { loadingAds->SetActive(state); }

void GameManager::DontClick() { NoClick->SetActive(false); }

void GameManager::ChangleVolume(bool isUp, float time) { StartRoutine(VolumeRamp(isUp, time)); }

Routine GameManager::VolumeRamp(bool isUp, float time) {
    const float target = isUp ? 1.f : 0.f;
    for (;;) {
        // The first step is immediate and the clamp cuts the last one short: rising from 0.75
        // gives 0.85, 0.95 and 1, with two waits between. The volume is read back each time, so
        // the ramp starts from whatever is playing.
        audioMusic->SetVolume(std::clamp(audioMusic->volume() + (isUp ? kVolumeStep : -kVolumeStep), 0.f, 1.f));
        // Float steps may land a hair short of the end; that counts as there.
        if (std::abs(audioMusic->volume() - target) < 1e-4f) {
            audioMusic->SetVolume(target);
            co_return;
        }
        co_await Wait(time);
    }
}


void GameManager::PopupSetting() { RequirePopups().SpawnPopup(PopupType::PopupSetting); }

void GameManager::PopupExit() { RequirePopups().SpawnPopup(PopupType::PopupExit); }

}  // namespace stylora
