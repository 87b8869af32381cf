#pragma once
#include <functional>
#include <optional>
#include <string>

#include "ads/FullScreenRequest.h"
#include "ads/AdSettings.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/RunState.h"
#include "platform/services/AdTypes.h"

namespace stylora {

// The one way the game shows full-screen ads and the bottom banner, through
// the mediation network: pacing of interstitials, the three-callback show
// contract, the consent gate at start-up, and the revenue reports of each
// paid impression. One lives for the whole app.
class AdsManagerMax : public Component {
    STYLORA_COMPONENT(AdsManagerMax)
    STYLORA_FIELDS(AdsManagerMax)
public:
    using Action = std::function<void()>;
    static AdsManagerMax* Instance() { return instance_->Get(); }

    using Format = MediationAds::Format;
    // Where the last interstitial and rewarded ad were shown: the placement of
    // the last request of each that showed. Attached to their paid impressions.
    const std::string& type_inter() const { return interstitial_.placement; }
    const std::string& type_reward() const { return rewarded_.placement; }
    double lastTimePopup = 0;  // seconds since 1970
    std::string reward, popup, banner, mRect;
    STYLORA_FIELD(int, countPopup) = 0;
    STYLORA_FIELD(int, countReward) = 0;
    STYLORA_FIELD(int, countBanner) = 0;
    Color bannerColor{0, 0, 0, 1};
    STYLORA_FIELD(int, countInit) = 0;

    // Shows an interstitial or a rewarded ad for one request; onGranted and
    // onUnavailable are required. Ready: the ad shows, the placement is named
    // and onShown runs at once; onGranted runs once, at the end of the frame
    // the ad closes in (for a rewarded ad: its reward or its close). Not
    // ready: onUnavailable at once. A rewarded ad that was shown and then
    // fails to display reaches its request as not available, never granted.
    void Show(Format format, FullScreenRequest request);
    // The same for callers without a placement or an owner: every callback is required.
    void ShowInterstitialAd(Action adsDone, Action callBack, Action callbackShow);
    void ShowRewardedAd(Action onCompleteShowAd, Action callbackFail, Action callbackShow);
    // An ad of this format is on screen and its request not yet completed.
    bool AwaitsCompletion(Format format) const;
    // Paced and ready.
    bool IsLoaded() const;
    bool TimeIngame() const;
    void ResetTime() { lastTimePopup = GetCurrentTime(); }
    // Ready, without pacing.
    bool IsPopupReady() const;

    void InitBanner();
    void ShowBanner();
    void HideBanner();
    void InitializeMRecAds();
    void ShowBannerMERC();
    void HideBannerMERC();

    bool ConnectError() const;
    void InitAppLovin();
    void Init() { InitAppLovin(); }
    // True once InitAppLovin has run in this app run: ads may be requested.
    bool adsStarted() const { return adsStarted_; }

    // Consent.
    void StarCMP_Admob();
    void ResetCMP_Admob();
    void OnConsentInfoUpdated(const std::optional<std::string>& consentError);
    bool IsCMPConsent();
    // True when the additional-consent text names no consented provider.
    static bool CheckConsent(const std::string& cmp);

    // Revenue of mediated impressions.
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& impressionData);
    void FirebaseRevenue(const AdInfo& impressionData);
    void OnInterAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& adInfo);
    void LogEventRewardInter(const AdInfo& impressionData, const std::string& type, const std::string& from);

    // UTC seconds since 1970, moving with the engine's real-time clock.
    double GetCurrentTime() const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnMediationInitialized();
    void RegisterInterstitialHandlers();
    void RegisterRewardedHandlers();
    void OnConsentFormDismissed(const std::optional<std::string>& formError);
    // The request of the last ad of a format that showed.
    struct OnScreen {
        std::string placement;
        Action granted;      // emptied when it runs, so a reward and a close grant once
        Action unavailable;  // rewarded only: emptied once the video has shown
    };
    OnScreen& onScreen(Format format) { return format == Format::Rewarded ? rewarded_ : interstitial_; }
    void StartCompletion(Format format);
    void OnRewardedDisplayFailed();
    static void Require(const Action& a, const char* operation, const char* name);

    static inline RunState<Handle<AdsManagerMax>> instance_;
    AdSettings settings_;
    OnScreen interstitial_, rewarded_;
    bool bannerHandlersAdded_ = false;
    bool adsStarted_ = false;
};

}  // namespace stylora
