/*
 * Runs the dance picker: a button press reaches UnlockDance, which either selects the dance at
 * once or offers a rewarded video whose reward runs Grant. Both paths announce the dance, store it
 * in GameManager, mark its button and save the player data; Grant also adds it to the unlocked
 * list and hides its badge. ShowAnim loops separately over the preview dancers. Buttons, dancers
 * and dance names share the order of dances::kPicker, so their positions must stay in step.
 */
#include "home/DanceVideoUnlock.h"

#include "ads/RemoteConfigManager.h"
#include "core/DataManager.h"
#include "core/DelegateManager.h"
#include "core/GameManager.h"
#include "core/Managers.h"
#include "core/PlayerPrefManager.h"
#include "home/DanceList.h"
#include "home/RewardedOffer.h"
#include "platform/Engine.h"
#include "platform/Errors.h"
#include "platform/Tweens.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Image.h"

namespace stylora {
namespace {

constexpr const char* kDanceNames[] = {"Dance_2", "Dance_5", "Dance_6", "Dance_7", "Dance_8"};

void LogEvent(const std::string& name) {
    if (RemoteConfigManager* remote = RemoteConfigManager::Instance()) remote->LogEvent(name);
}

}  // namespace

STYLORA_FIELD_TABLE(DanceVideoUnlock)

std::string DanceVideoUnlock::Placement(int id) { return "video_dance_" + std::to_string(id); }

void DanceVideoUnlock::HandleVideoIcon() {
    const std::vector<int>& unlocked = RequireData().playerData.danceId;
    // Badge 0 belongs to dance 5, because the free dance at picker position 0 has no badge. A
    // fifth badge would make at() throw once the loop reached it.
    for (size_t badge = 0; badge < iconVideos.size(); ++badge)
        if (dances::Has(unlocked, dances::kPicker.at(badge + 1))) iconVideos[badge]->SetActive(false);
}

Routine DanceVideoUnlock::ShowAnim() {
    // The exact count keeps the modulo below from dividing by zero and kDanceNames[step] within
    // its five names.
    if (listAnims.size() != dances::kPicker.size()) throw LookupError("DanceVideoUnlock.listAnims needs one dancer per dance");
    // Each step stills the dancer before and starts the next one's dance.
    for (size_t step = 0;; step = (step + 1) % listAnims.size()) {
        co_await Wait(kStepSeconds);
        // Adding the size first keeps the unsigned subtraction from wrapping: step 0 gives (0 + 5
        // - 1) % 5 = 4, the last dancer.
        const size_t before = (step + listAnims.size() - 1) % listAnims.size();
        listAnims.at(before)->state().SetAnimation(0, "Idle", true);
        listAnims.at(step)->state().SetAnimation(0, kDanceNames[step], true);
    }
}

void DanceVideoUnlock::UnlockDance(int id) {
    DataManager& data = RequireData();
    if (dances::Open(data.playerData.danceId, id)) {
        DelegateManager::DlgDance(id);
        RequireGame().danceId = id;
        SetImgSelect(id);
        data.SavePlayerData();
        LogEvent("dance_select_" + std::to_string(id));
        if (finishDanceTutorial && finishDanceTutorial()) engine().prefs().SetInt(PlayerPrefManager::TutDance, 1);
        return;
    }
    if (RequireGame().testMode) Grant(id, false);
    LogEvent("ads_reward_dance_" + std::to_string(id) + "_click");
    OfferRewardedVideo(*this, Placement(id), [self = Handle<DanceVideoUnlock>(this), id] {
        if (DanceVideoUnlock* panel = self.Get()) panel->Grant(id, true);
    });
}

void DanceVideoUnlock::Grant(int id, bool logged) {
    DataManager& data = RequireData();
    DelegateManager::DlgDance(id);
    // In test mode the dance is granted before the video too: it is added once.
    dances::Unlock(data.playerData.danceId, id);
    RequireGame().danceId = id;
    SetImgSelect(id);
    // Has to follow Unlock, since it decides from the unlocked list which badges to hide.
    HandleVideoIcon();
    data.SavePlayerData();
    if (logged) LogEvent("ads_reward_dance_" + std::to_string(id) + "_show");
}

void DanceVideoUnlock::SetImgSelect(int id) {
    const int chosen = dances::PickerIndex(id);
    if (chosen < 0) return;
    for (int i = 0; i < static_cast<int>(imgSelects.size()); ++i) {
        imgSelects[i]->sprite = i == chosen ? sprSelect : sprNormal;
        if (imgSelects[i]->sprite) imgSelects[i]->SetNativeSize();
    }
}

void DanceVideoUnlock::MoveBg() {
    // Any height but 0 counts as open, so a press halfway through opening closes the panel again.
    const float to = bg->localScale.y != 0 ? 0.f : 1.f;
    engine().tweens().Scale(bg, Vec2{bg->localScale.x, to}, kToggleSeconds);
}

}  // namespace stylora
