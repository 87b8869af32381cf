#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/services/MediationAds.h"

namespace stylora {

// One full-screen ad a screen asks for. The placement travels with the request
// to the network and to the revenue reports of its impression. Callbacks run
// only while the owner lives (an ad can outlast a scene reload), and each
// request keeps its own completion: a later request neither runs nor replaces
// the callbacks of an ad already on screen.
struct FullScreenRequest {
    std::string placement;                // "start_pk"; "" keeps the last name
    Handle<Component> owner;              // who asked
    std::function<void()> onGranted;      // interstitial: it closed; video: its reward or its close, once
    std::function<void()> onUnavailable;  // nothing could be shown (a video that fails to display, too)
    std::function<void()> onShown = {};   // optional: the ad is on screen
    bool logsVideoReward = true;          // a video logs "video_reward" action 1 on asking and 2 when shown
};

namespace ads {

// Leaving a screen through an interstitial. With the test mode on, no ad
// manager or no paced interstitial ready, go runs at once. Otherwise, on
// owner, the loading cover, a second's wait, then the ad: closed, go; not
// available, the cover goes, then go; shown, the cover goes.
void LeaveThrough(Component& owner, std::string placement, std::function<void()> go);
// The same without the due check, for a screen that decides that itself.
void CoverThenInterstitial(Component& owner, std::string placement, std::function<void()> go);

// A rewarded video: without an ad manager, onUnavailable at once; otherwise
// the request goes to the ad manager.
void OfferVideo(FullScreenRequest request);

// The game's toast: what a player sees when no video is there to watch.
void ShowToast();

}  // namespace ads
}  // namespace stylora
