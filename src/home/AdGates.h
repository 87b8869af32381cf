#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"

namespace stylora {

// The two ways the home screen and its popups reach full-screen ads.
namespace adgates {

// Leaving through an interstitial: with the test mode on, no ad manager or
// no paced interstitial ready, go runs at once.
// Otherwise, on owner, the loading cover, a second's wait, then the ad.
// Done: go; not available: the cover goes, then go; shown: the cover goes
// and the placement is named. `go` must guard its own target (it may run
// after a reload).
void LeaveThrough(Component& owner, std::string placement, std::function<void()> go);

// A rewarded-video offer: logs the offer (action 1), shows the video and on
// its reward runs grant; without a video the toast shows; once it shows the
// placement is named and action 2 logged. With the test mode on, grant runs
// at once and nothing is logged. `grant` must guard its own target.
void OfferRewardedVideo(const std::string& placement, std::function<void()> grant,
                        std::function<void()> grantInTestMode);

}  // namespace adgates
}  // namespace stylora
