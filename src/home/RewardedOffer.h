#pragma once
#include <functional>
#include <string>

#include "ads/FullScreenRequest.h"

namespace stylora {

// The rewarded-video offer every unlock of the collection screens follows: the
// video of the placement for owner; once it is watched `grant` runs and
// "video_reward" action 3 is logged; with no video to show the toast appears
// and nothing changes.
void OfferRewardedVideo(Component& owner, const std::string& placement, std::function<void()> grant);

// The game's toast (no video, a photo that could not be kept), if the scene has one.
using ads::ShowToast;

}  // namespace stylora
