/*
 * Runs a rewarded-video offer through the ads manager and logs its stages, falling back to the
 * toast when there is no manager or no video.
 */
#include "home/RewardedOffer.h"

#include "ads/AdsManagerMax.h"
#include "ads/RemoteConfigManager.h"
#include "core/GameManager.h"

namespace stylora {
namespace {

void LogVideo(int64_t action, const std::string& placement) {
    if (RemoteConfigManager* remote = RemoteConfigManager::Instance())
        remote->LogEventVideoPara("video_reward", action, placement);
}

}  // namespace

void ShowToast() {
    if (GameManager* game = GameManager::Instance(); game && game->toast) game->toast->SetActive(true);
}

void OfferRewardedVideo(const std::string& placement, std::function<void()> grant) {
    // Logged before the manager is looked up, so an offer that ends in the toast is counted too.
    LogVideo(1, placement);
    AdsManagerMax* ads = AdsManagerMax::Instance();
    if (!ads) {
        ShowToast();
        return;
    }
    // The callbacks hold their own copy of the placement, because they may run after this call has
    // returned and the caller's string is gone.
    ads->ShowRewardedAd(
        [placement, grant = std::move(grant)] {
            grant();
            LogVideo(3, placement);
        },
        [] { ShowToast(); },
        [placement] {
            AdsManagerMax::type_reward = placement;
            LogVideo(2, placement);
        });
}

}  // namespace stylora
