/*
 * Runs a screen's next step through a full-screen ad, or without one when none can be shown.
 * LeaveThrough tests whether an interstitial is due and passes on to CoverThenInterstitial, whose
 * routine raises the loading cover, waits, and hands the ad manager callbacks that drop the cover
 * and continue. The managers are looked up at each use instead of being kept, since they may be
 * gone after the wait.
 */
#include "ads/FullScreenRequest.h"

#include "ads/AdsManagerMax.h"
#include "core/GameManager.h"
#include "core/Managers.h"
#include "core/Toast.h"

namespace stylora::ads {
namespace {

constexpr float kCoverSeconds = 1;

void HideCover() {
    if (GameManager* game = GameManager::Instance()) game->LoadingAds(false);
}

// Not in the developer's test mode, the ad manager is there and an ad is ready and paced.
bool InterstitialDue() {
    // A missing game manager counts as test mode off; a missing ad manager means nothing is due.
    const GameManager* game = GameManager::Instance();
    const AdsManagerMax* ads = AdsManagerMax::Instance();
    return !(game && game->testMode) && ads && ads->IsLoaded();
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references could dangle after the wait.
Routine CoverThenShow(Handle<Component> owner, std::string placement, std::function<void()> go) {
    RequireGame().LoadingAds(true);
    co_await Wait(kCoverSeconds);
    AdsManagerMax* ads = AdsManagerMax::Instance();
    if (!ads) {
        HideCover();
        go();
        co_return;
    }
    // go is copied into both outcomes. onGranted leaves the cover alone because onShown is there
    // to remove it.
    ads->Show(MediationAds::Format::Interstitial, {.placement = std::move(placement),
                                                   .owner = owner,
                                                   .onGranted = go,
                                                   .onUnavailable =
                                                       [go] {
                                                           HideCover();
                                                           go();
                                                       },
                                                   .onShown = HideCover});
}

}  // namespace

void LeaveThrough(Component& owner, std::string placement, std::function<void()> go) {
    if (!InterstitialDue()) {
        go();
        return;
    }
    CoverThenInterstitial(owner, std::move(placement), std::move(go));
}

void CoverThenInterstitial(Component& owner, std::string placement, std::function<void()> go) {
    owner.StartRoutine(CoverThenShow(&owner, std::move(placement), std::move(go)));
}

void OfferVideo(FullScreenRequest request) {
    AdsManagerMax* ads = AdsManagerMax::Instance();
    if (!ads) {
        // No ad manager is there to guard the callback, so the owner is checked here: a request
        // whose owner is gone gets no answer.
        if (request.owner) request.onUnavailable();
        return;
    }
    ads->Show(MediationAds::Format::Rewarded, std::move(request));
}

void ShowToast() {
    if (GameManager* game = GameManager::Instance(); game && game->toast) game->toast->object()->SetActive(true);
}

}  // namespace stylora::ads
