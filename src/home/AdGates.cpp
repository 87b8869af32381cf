/*
 * Puts a full-screen ad in front of a caller's action. The two kinds treat a missing ad
 * differently: an interstitial is just a stop on the way, so the action runs without it, while a
 * rewarded video is the price, so a toast shows and nothing is granted.
 */
#include "home/AdGates.h"

#include "ads/AdsManagerMax.h"
#include "ads/RemoteConfigManager.h"
#include "core/GameManager.h"
#include "core/Managers.h"

namespace stylora::adgates {
namespace {

constexpr float kCoverSeconds = 1;

void LogVideo(int action, const std::string& placement) {
    if (auto* analytics = RemoteConfigManager::Instance()) analytics->LogEventVideoPara("video_reward", action, placement);
}

void HideCover() {
    if (GameManager* game = GameManager::Instance()) game->LoadingAds(false);
}

// Not in the developer's test mode, the ad manager is there and an ad is ready and paced.
bool InterstitialDue() {
    const GameManager* game = GameManager::Instance();
    const AdsManagerMax* ads = AdsManagerMax::Instance();
    return !(game && game->testMode) && ads && ads->IsLoaded();
}

// Both parameters are taken by value because the routine outlives the call that started it;
// references would dangle after the wait.
Routine InterstitialThen(std::string placement, std::function<void()> go) {
    RequireGame().LoadingAds(true);
    co_await Wait(kCoverSeconds);
    // The manager is fetched again, since it may have gone during the wait. In that case the cover
    // must still come down and go must still run.
    AdsManagerMax* ads = AdsManagerMax::Instance();
    if (!ads) {
        HideCover();
        go();
        co_return;
    }
    // In order: ad done, ad not available, ad shown. go is copied into the first two because
    // either may be the one that continues.
    ads->ShowInterstitialAd(
        go,
        [go] {
            HideCover();
            go();
        },
        [placement] {
            HideCover();
            AdsManagerMax::type_inter = placement;
        });
}

}  // namespace

void LeaveThrough(Component& owner, std::string placement, std::function<void()> go) {
    if (!InterstitialDue()) {
        go();
        return;
    }
    owner.StartRoutine(InterstitialThen(std::move(placement), std::move(go)));
}

void OfferRewardedVideo(const std::string& placement, std::function<void()> grant,
                        std::function<void()> grantInTestMode) {
    if (RequireGame().testMode) {
        grantInTestMode();
        return;
    }
    LogVideo(1, placement);
    // Shared by both failures: no ad manager at all, and a manager that has no video to show.
    auto toast = [] {
        if (GameManager* game = GameManager::Instance()) game->toast->SetActive(true);
    };
    AdsManagerMax* ads = AdsManagerMax::Instance();
    if (!ads) {
        toast();
        return;
    }
    ads->ShowRewardedAd(std::move(grant), toast, [placement] {
        AdsManagerMax::type_reward = placement;
        LogVideo(2, placement);
    });
}

}  // namespace stylora::adgates
