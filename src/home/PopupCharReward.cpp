/*
 * Offers the look set at the front of the bundle queue, with a bonus dance while the dance list is
 * short enough. OnEnable points skinLock at that look set and dresses both previews; OnClickBuy
 * leads to Grant, directly in test mode or after a video. Grant clears skinLock, unlocks the look
 * set, takes it off the queue and saves. A null skinLock therefore means there is nothing to
 * grant, and both OnClickBuy and Grant return on it.
 */
#include "home/PopupCharReward.h"

#include "ads/FullScreenRequest.h"
#include "ads/RemoteConfigManager.h"
#include "audio/ButtonClick.h"
#include "characters/CombinedSkinCustom.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/Managers.h"
#include "core/PopupInit.h"
#include "platform/Engine.h"
#include "platform/Require.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace stylora {
namespace {

constexpr const char* kIdle = "Idle";

std::string DanceName(int id) { return "Dance_" + std::to_string(id); }

}  // namespace

STYLORA_FIELD_TABLE(PopupCharReward)

void PopupCharReward::OnEnable() {
    // Shown again on every spawn: the queue's front may have moved since.
    DataManager& data = RequireData();
    const std::vector<SkinOrders>& queue = data.playerData.skinsViewBundle;
    // Nothing queued, nothing to get (the opener does not offer it then).
    btnBuy->object()->SetActive(!queue.empty());
    if (queue.empty()) {
        skinLock = nullptr;
        return;
    }
    // Points into the shared catalogue rather than at a copy, so Grant's change to isLock reaches
    // the catalogue's own entry.
    skinLock = &data.skinAssets.At(queue.front().idTopic, queue.front().idSkin);
    txtName->text = skinLock->nameTopicEditor;
    for (size_t i = 0; i < skinLock->sprSkins.size(); ++i) {
        const std::string name = skinLock->nameTopic + "/" + skinLock->sprSkins[i].name;
        player->SetSkinShop(name, static_cast<int>(i));
        playDance->SetSkinShop(name, static_cast<int>(i));
        // A piece beyond the wired icons still dresses both previews; it just gets no picture.
        if (i < icons.size()) icons[i]->sprite = skinLock->sprSkins[i].sprite;
    }
    player->MixSkin();
    playDance->MixSkin();

    const size_t dances = data.playerData.danceId.size();
    bonusDance->SetActive(dances <= kDancesWithBonus);
    if (dances > kDancesWithBonus) return;
    // The bonus is numbered by the list's length: with 7 dances unlocked it is dance 8, and with 8
    // there is no bonus, so the dancing preview's routine is not started either. Grant computes
    // the same number from the same list.
    const int bonus = static_cast<int>(dances) + 1;
    txtBonus->text = "+ Dance " + std::to_string(bonus);
    StartRoutine(ShowAnim(DanceName(bonus)));
}

// The dance name is taken by value because the routine runs on after OnEnable's temporary string
// is gone.
Routine PopupCharReward::ShowAnim(std::string dance) {
    co_await Wait(kDanceDelay);
    auto* skeleton = playDance->object()->GetComponent<SkeletonRenderer>();
    if (!skeleton) co_return;
    // Idle plays once, not looped, and the wait lasts its full length, so the looping dance starts
    // where Idle ends.
    skeleton->state().SetAnimation(0, kIdle, false);
    co_await Wait(skeleton->AnimationDuration(kIdle));
    skeleton->state().SetAnimation(0, dance, true);
}

void PopupCharReward::OnClickBuy() {
    if (!skinLock) return;
    if (RequireGame().testMode) {
        Grant(false);
        return;
    }
    Handle<PopupCharReward> self(this);
    ads::OfferVideo({.placement = kPlacement, .owner = this, .onGranted = [self] {
                         PopupCharReward* popup = self.Get();
                         // Closed while the video played (no thanks tapped during the buy's press):
                         // the watched video still grants, without the hidden button's press.
                         if (!popup->btnBuy->object()->activeInHierarchy()) {
                             popup->Grant(true);
                             return;
                         }
                         popup->btnBuy->OnClick([self] {
                             if (PopupCharReward* p = self.Get()) p->Grant(true);
                         });
                     },
                     .onUnavailable = ads::ShowToast});
}

void PopupCharReward::Grant(bool fromVideo) {
    if (!skinLock) return;  // granted already: the queue's front has moved on
    // The reference is taken before skinLock is cleared, because the look set is still needed
    // below while a second Grant must already find null.
    SkinAsset::Skin& skin = *skinLock;
    skinLock = nullptr;
    DataManager::isUnlockCharFirst = true;
    skin.isLock = false;
    DataManager& data = RequireData();
    std::vector<SkinOrders>& queue = data.playerData.skinsViewBundle;
    if (!queue.empty()) queue.erase(queue.begin());
    Require<PopupInit>(object()).ExitDialogScale();
    GameManager& game = RequireGame();
    game.PKUnlockCharFirst(skin.nameTopic);
    std::vector<int>& dances = data.playerData.danceId;
    if (dances.size() <= kDancesWithBonus) {
        game.danceId = static_cast<int>(dances.size()) + 1;
        dances.push_back(game.danceId);
    }
    // Saved after both the queue and the dance list have changed, so one save holds the whole
    // reward.
    data.SavePlayerData();
    if (fromVideo)
        if (auto* analytics = RemoteConfigManager::Instance()) analytics->LogEvent("ads_rwd_special_bundle_done");
}

void PopupCharReward::ExitDialog() {
    btnClose->OnClick([self = Handle<PopupCharReward>(this)] {
        PopupCharReward* popup = self.Get();
        if (!popup) return;
        // The popup is looked up again after the interstitial, as it may be gone by then.
        ads::LeaveThrough(*popup, "special_bundle", [self] {
            if (PopupCharReward* p = self.Get()) Require<PopupInit>(p->object()).ExitDialog();
        });
    });
}

}  // namespace stylora
