#pragma once
#include <functional>
#include <string>

namespace stylora {

// The rewarded-video offer every unlock of the collection screens follows:
// logs "video_reward" action 1 for the placement and shows the video. Once it
// is watched `grant` runs and action 3 is logged; with no video to show the
// toast appears and nothing changes; when the video starts the placement
// becomes AdsManagerMax::type_reward and action 2 is logged. `grant` may run
// after its screen is gone: it must hold its component by handle.
void OfferRewardedVideo(const std::string& placement, std::function<void()> grant);

// The game's toast (no video, a photo that could not be kept), if the scene has one.
void ShowToast();

}  // namespace stylora
