#pragma once
#include <functional>
#include <optional>
#include <string>

#include "ads/AdSettings.h"
#include "core/GameTypes.h"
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

    // Where the current interstitial and rewarded ad were shown; attached to
    // their paid impressions.
    static inline RunState<std::string> type_inter;
    static inline RunState<std::string> type_reward;
    // Sets type_inter to the argument of `mode` (the game manager's modeCur);
    // an unknown mode keeps it.
    static void SetEvent3Mode(ModePlay mode, const std::string& _main, const std::string& _live,
                              const std::string& _new);

    Action m_OnCompleteShowAd;
    double lastTimePopup = 0;  // seconds since 1970
    std::string reward, popup, banner, mRect;
    STYLORA_FIELD(int, countPopup) = 0;
    STYLORA_FIELD(int, countReward) = 0;
    STYLORA_FIELD(int, countBanner) = 0;
    Color bannerColor{0, 0, 0, 1};
    STYLORA_FIELD(int, countInit) = 0;

    // Show operations: every callback is required. callbackShow and the
    // failure callback run at once; the done callback once, at the end of
    // the frame the ad closes in (for a rewarded ad: its reward or its close).
    // A rewarded ad that was shown and then fails to display reaches its
    // caller as not available: the failure callback, never the done one.
    void ShowInterstitialAd(Action adsDone, Action callBack, Action callbackShow);
    void ShowRewardedAd(Action onCompleteShowAd, Action callbackFail, Action callbackShow);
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
    void StartCompletion();
    void OnRewardedDisplayFailed();
    static void Require(const Action& a, const char* operation, const char* name);

    static inline RunState<Handle<AdsManagerMax>> instance_;
    AdSettings settings_;
    Action rewardedFail_;  // the failure callback of the rewarded ad on screen
    bool bannerHandlersAdded_ = false;
    bool adsStarted_ = false;
};

}  // namespace stylora
