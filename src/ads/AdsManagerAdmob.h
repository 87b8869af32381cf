#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ads/AdSettings.h"
#include "platform/Component.h"
#include "platform/RunState.h"
#include "platform/services/AdmobAds.h"

namespace stylora {

// The second ad network, used directly: the loading screen's start-up
// interstitial, the app-open ad it falls back to, and the collapsible bottom
// banner. Loading starts when the ad facade starts mediation. One lives for
// the whole app.
class AdsManagerAdmob : public Component {
    STYLORA_COMPONENT(AdsManagerAdmob)
    STYLORA_FIELDS(AdsManagerAdmob)
public:
    using Action = std::function<void()>;
    static AdsManagerAdmob* Instance() { return instance_->Get(); }

    std::string popupOpenAd, interNoVideo, bannerCollabs;  // built-in unit ids (settings)
    std::shared_ptr<AdmobFullScreenAd> _appOpenAd;
    std::shared_ptr<AdmobFullScreenAd> interstitialAd;
    std::shared_ptr<AdmobBanner> bannerView;
    Action m_OnCompleteShowAd;
    STYLORA_FIELD(int, countPopup) = 0;
    STYLORA_FIELD(int, countOpen) = 0;
    STYLORA_FIELD(bool, isShowingAd) = false;  // an app-open ad is on screen
    bool isLoadedBannerAdmob = false;
    STYLORA_FIELD(bool, hideOnLoaded) = false;

    void LoadInterstitialAd();
    void ShowInterstitialAd(Action adsDone, Action callBack);
    void LoadAd();
    void ShowAdOpen(Action callbackDone, Action callbackFail);
    // Starts the collapsible banner once ads may start in this run.
    void InitBanner();
    Routine LoadWaterfallBannerAdmob();
    void LoadBanner(const std::string& id, std::function<void(bool)> complete);
    void ShowBanner();
    void HideBanner();
    void InitAds();
    void DestroyAd();
    bool ConnectError() const;

protected:
    void OnCreate() override;

private:
    std::string InterstitialUnit() const;
    std::string AppOpenUnit() const;
    std::string BannerUnit() const;
    void OnAppOpenLoaded(std::shared_ptr<AdmobFullScreenAd> ad, const std::optional<std::string>& error);
    void RetryAppOpen(int& counter);
    void StartWaterfallLoad();
    void StartCompletion();
    AdmobAds& Network();

    static inline RunState<Handle<AdsManagerAdmob>> instance_;
    bool bannerLoadDone_ = false;
};

}  // namespace stylora
