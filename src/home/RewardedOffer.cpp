/*
 * Turns an unlock into a video request whose callbacks either pay out and log, or show the toast.
 */
#include "home/RewardedOffer.h"

#include "ads/RemoteConfigManager.h"

namespace stylora {

void OfferRewardedVideo(Component& owner, const std::string& placement, std::function<void()> grant) {
    ads::OfferVideo({.placement = placement,
                     .owner = &owner,
                     .onGranted =
                         [placement, grant = std::move(grant)] {
                             // The reward runs before the log, so a missing config manager costs
                             // only the log entry.
                             grant();
                             if (RemoteConfigManager* remote = RemoteConfigManager::Instance())
                                 remote->LogEventVideoPara("video_reward", 3, placement);
                         },
                     .onUnavailable = ShowToast});
}

}  // namespace stylora
