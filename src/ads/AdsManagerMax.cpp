/*
 * Loads interstitials and rewarded ads through the mediation service, shows them on request and
 * routes the network's events back to the caller. With consent given, OnStart runs InitAppLovin,
 * whose callback registers the handlers, applies stored unit ids and starts the first loads. Show
 * stores the request's callbacks in onScreen for its format, and the close, reward and
 * display-failed events use them up. A close or a failed display also loads the next ad.
 * lastTimePopup, moved by both formats, sets the pace that IsLoaded checks; Show itself does not
 * check it.
 */
#include "ads/AdsManagerMax.h"

#include <stdexcept>
#include <utility>

#include "ads/AdCompletion.h"
#include "ads/AdsManagerAdmob.h"
#include "ads/RemoteConfigManager.h"
#include "core/PlayerPrefManager.h"
#include "core/RemoteRanges.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/services/OutsideServices.h"

namespace stylora {

namespace {
// Failures 1 to 3 load again; the fourth resets the count to 0 and stops. For full-screen ads a
// show clears the count, a successful load does not.
constexpr int kMaxLoadRetries = 3;
constexpr int kDefaultInterval = 30;
}  // namespace

STYLORA_FIELD_TABLE(AdsManagerMax)

void AdsManagerMax::OnCreate() {
    if (AdsManagerMax* live = instance_->Get(); live && live != this) {
        engine().Destroy(object());
    } else {
        instance_ = this;
        engine().DontDestroyOnLoad(object());
        settings_ = AdSettings::Load(engine().assetsDir(), engine().dataDir());
        reward = settings_.maxRewarded;
        popup = settings_.maxInterstitial;
        banner = settings_.maxBanner;
        mRect = settings_.maxMrec;
    }
    // Starting the clock here holds the first paced interstitial back for a whole interval after
    // start-up.
    lastTimePopup = GetCurrentTime();
    engine().time().targetFrameRate = 60;
}

void AdsManagerMax::OnStart() {
    if (instance_->Get() != this) return;
    const int consent = engine().prefs().GetInt(PlayerPrefManager::CMPConsent);
    // 0 starts the consent step and 1 starts the ads; any other value leaves adsStarted_ false,
    // which also keeps the banner of AdsManagerAdmob from starting.
    if (consent == 0) {
        Handle<AdsManagerMax> self(this);
        engine().services().admob().Initialize([self] {
            if (self) self->ResetCMP_Admob();
        });
    } else if (consent == 1) {
        InitAppLovin();
    } else {
        Log::Info("ads refused by the player's consent choice: no ads this run");
    }
}

double AdsManagerMax::GetCurrentTime() const {
    return engine().services().epochAtStart + engine().time().realtime;
}

// A stored interval of 0 or outside the preference's remote range counts as 30 seconds. With
// lastTimePopup at 1000 that gives false at 1029 and true from 1030 on.
bool AdsManagerMax::TimeIngame() const {
    int interval = engine().prefs().GetInt(PlayerPrefManager::TimeInterval);
    if (interval == 0 || !PlayerPrefManager::TimeInterval.remote.Holds(interval)) interval = kDefaultInterval;
    return GetCurrentTime() - lastTimePopup >= interval;
}

bool AdsManagerMax::IsLoaded() const { return TimeIngame() && IsPopupReady(); }

bool AdsManagerMax::IsPopupReady() const { return engine().services().mediation().IsReady(Format::Interstitial, popup); }

bool AdsManagerMax::ConnectError() const { return !engine().device().internetReachable; }

void AdsManagerMax::Require(const Action& a, const char* operation, const char* name) {
    if (!a) throw std::invalid_argument(std::string(operation) + " needs its " + name + " callback");
}

namespace {

// Runs `action` only while `owner` lives.
AdsManagerMax::Action WhileAlive(Handle<Component> owner, AdsManagerMax::Action action) {
    // The wrapper is never empty, so a request whose owner has gone still counts as waiting in
    // AwaitsCompletion, and its completion then does nothing.
    return [owner, action = std::move(action)] {
        if (owner) action();
    };
}

void LogVideo(int action, const std::string& placement) {
    if (auto* analytics = RemoteConfigManager::Instance()) analytics->LogEventVideoPara("video_reward", action, placement);
}

}  // namespace

void AdsManagerMax::Show(Format format, FullScreenRequest request) {
    const char* operation = format == Format::Rewarded ? "a rewarded ad" : "an interstitial";
    // Checked before readiness is known, so a caller that forgets a callback fails on its first
    // call and not just when an ad happens to be ready.
    Require(request.onGranted, operation, "onGranted");
    Require(request.onUnavailable, operation, "onUnavailable");
    const bool rewarded = format == Format::Rewarded;
    const bool logs = rewarded && request.logsVideoReward;
    if (logs) LogVideo(1, request.placement);
    auto& mediation = engine().services().mediation();
    const std::string& unit = rewarded ? reward : popup;
    if (!mediation.IsReady(format, unit)) {
        if (request.owner) request.onUnavailable();
        return;
    }
    OnScreen& shown = onScreen(format);
    // An empty placement keeps the one before it, which type_inter or type_reward then goes on
    // reporting.
    if (!request.placement.empty()) shown.placement = request.placement;
    // The callbacks go in before mediation.Show, so events raised during that call already find
    // this request. An interstitial keeps no unavailable action: its failed display runs granted
    // instead.
    shown.granted = WhileAlive(request.owner, std::move(request.onGranted));
    shown.unavailable = rewarded ? WhileAlive(request.owner, std::move(request.onUnavailable)) : nullptr;
    mediation.Show(format, unit, request.placement);
    // Rewarded ads restart the pacing too, so an interstitial does not pass IsLoaded right after a
    // video.
    lastTimePopup = GetCurrentTime();
    (rewarded ? countReward : countPopup) = 0;
    if (logs) LogVideo(2, shown.placement);
    if (request.onShown && request.owner) request.onShown();
}

void AdsManagerMax::ShowInterstitialAd(Action adsDone, Action callBack, Action callbackShow) {
    // Show accepts a missing onShown, so this stricter entry checks it itself. The owner passed on
    // is this manager, so callers must guard the lifetime of whatever their callbacks touch.
    Require(callbackShow, "ShowInterstitialAd", "callbackShow");
    Show(Format::Interstitial,
         {.owner = this, .onGranted = std::move(adsDone), .onUnavailable = std::move(callBack), .onShown = std::move(callbackShow)});
}

void AdsManagerMax::ShowRewardedAd(Action onCompleteShowAd, Action callbackFail, Action callbackShow) {
    Require(callbackShow, "ShowRewardedAd", "callbackShow");
    Show(Format::Rewarded, {.owner = this,
                            .onGranted = std::move(onCompleteShowAd),
                            .onUnavailable = std::move(callbackFail),
                            .onShown = std::move(callbackShow),
                            .logsVideoReward = false});
}

bool AdsManagerMax::AwaitsCompletion(Format format) const {
    return static_cast<bool>(format == Format::Rewarded ? rewarded_.granted : interstitial_.granted);
}

void AdsManagerMax::StartCompletion(Format format) { StartRoutine(CompleteAtEndOfFrame(onScreen(format).granted)); }

// Both callbacks are cleared before fail runs, since fail may call Show again and store a new
// request that a later clearing would wipe out.
void AdsManagerMax::OnRewardedDisplayFailed() {
    engine().services().mediation().Load(Format::Rewarded, reward);
    // Only a video still waiting to show has a request to tell; one that has
    // already granted or closed keeps what it gave.
    Action fail = std::exchange(rewarded_.unavailable, nullptr);
    if (!fail) return;
    rewarded_.granted = nullptr;  // a video that never showed grants nothing
    fail();
}

void AdsManagerMax::InitAppLovin() {
    adsStarted_ = true;
    auto& mediation = engine().services().mediation();
    // Test devices and key go in before Initialize, so they are in place when the network starts.
    mediation.SetTestDeviceIds(settings_.testDeviceIds);
    mediation.SetSdkKey(settings_.sdkKey);
    Handle<AdsManagerMax> self(this);
    mediation.Initialize([self] {
        if (self) self->OnMediationInitialized();
    });
    if (AdsManagerAdmob* admob = AdsManagerAdmob::Instance()) {
        admob->LoadInterstitialAd();
        admob->LoadAd();
    } else {
        Log::Warn("no AdsManagerAdmob: the start-up interstitial and app-open ads will not load");
    }
}

void AdsManagerMax::OnMediationInitialized() {
    auto& prefs = engine().prefs();
    auto& mediation = engine().services().mediation();
    // Handlers must be in before the first Load, or its failure might reach no retry.
    RegisterInterstitialHandlers();
    // A stored id replaces the one from the settings before the load; the handlers read popup and
    // reward when an event comes, so their reloads use the new id too. The banner id is only
    // stored here, for InitBanner to use.
    if (auto id = prefs.GetString(PlayerPrefManager::InterId); !id.empty()) popup = id;
    mediation.Load(Format::Interstitial, popup);
    if (auto id = prefs.GetString(PlayerPrefManager::BannerId); !id.empty()) banner = id;
    RegisterRewardedHandlers();
    if (auto id = prefs.GetString(PlayerPrefManager::RewardId); !id.empty()) reward = id;
    mediation.Load(Format::Rewarded, reward);
    // The id is personal data: only its start goes to the log.
    engine().device().RequestAdvertisingId([](const std::string& id, bool tracking, const std::string& error) {
        Log::Info("advertisingId {} {} {}", id.substr(0, 4), tracking ? "True" : "False", error);
    });
}

void AdsManagerMax::RegisterInterstitialHandlers() {
    Handle<AdsManagerMax> self(this);
    MediationAds::Handlers h;
    h.loadFailed = [self](const std::string&, const AdError&) {
        if (!self) return;
        if (++self->countPopup <= kMaxLoadRetries) self->engine().services().mediation().Load(Format::Interstitial, self->popup);
        else self->countPopup = 0;
    };
    // An ad that was accepted and then failed to show still ends its show,
    // so a screen waiting behind its loading cover goes on.
    h.displayFailed = [self](const std::string&, const AdInfo&, const AdError&) {
        if (!self) return;
        self->engine().services().mediation().Load(Format::Interstitial, self->popup);
        self->StartCompletion(Format::Interstitial);
    };
    h.displayed = [](const std::string&, const AdInfo&) { Log::Info("DISPLAY ADS"); };
    h.hidden = [self](const std::string&, const AdInfo&) {
        if (!self) return;
        self->StartCompletion(Format::Interstitial);
        self->engine().services().mediation().Load(Format::Interstitial, self->popup);
        // Pacing restarts at the close as well: an ad shown at 100 and closed at 130 with a
        // 30-second interval lets the next one through at 160, not at 130.
        self->lastTimePopup = self->GetCurrentTime();
    };
    h.revenuePaid = [self](const std::string& unit, const AdInfo& info) {
        if (!self) return;
        self->OnAdRevenuePaidEvent(unit, info);
        self->OnInterAdRevenuePaidEvent(unit, info);
    };
    engine().services().mediation().AddHandlers(Format::Interstitial, std::move(h));
}

void AdsManagerMax::RegisterRewardedHandlers() {
    Handle<AdsManagerMax> self(this);
    MediationAds::Handlers h;
    h.loadFailed = [self](const std::string&, const AdError&) {
        if (!self) return;
        if (++self->countReward <= kMaxLoadRetries) self->engine().services().mediation().Load(Format::Rewarded, self->reward);
        else self->countReward = 0;
    };
    h.displayFailed = [self](const std::string&, const AdInfo&, const AdError&) {
        if (self) self->OnRewardedDisplayFailed();
    };
    h.hidden = [self](const std::string&, const AdInfo&) {
        if (!self) return;
        // Once the video has closed or rewarded, unavailable is dropped so that a late display
        // failure cannot also tell the caller that nothing was shown.
        self->rewarded_.unavailable = nullptr;
        self->engine().services().mediation().Load(Format::Rewarded, self->reward);
        self->StartCompletion(Format::Rewarded);
        self->lastTimePopup = self->GetCurrentTime();
    };
    // The reward may come before or after the close, so each starts the completion; only the close
    // loads the next video.
    h.rewardReceived = [self](const std::string&, const AdInfo&) {
        if (!self) return;
        self->rewarded_.unavailable = nullptr;
        self->StartCompletion(Format::Rewarded);
        self->lastTimePopup = self->GetCurrentTime();
    };
    h.revenuePaid = [self](const std::string& unit, const AdInfo& info) {
        if (!self) return;
        self->OnRewardedAdRevenuePaidEvent(unit, info);
        self->OnAdRevenuePaidEvent(unit, info);
    };
    engine().services().mediation().AddHandlers(Format::Rewarded, std::move(h));
}

void AdsManagerMax::InitBanner() {
    auto& mediation = engine().services().mediation();
    mediation.CreateBanner(Format::Banner, banner, bannerColor);
    // The retry below calls InitBanner again, so the handlers go in only once; otherwise a single
    // failure would be counted and retried once for each earlier call.
    if (bannerHandlersAdded_) return;
    bannerHandlersAdded_ = true;
    Handle<AdsManagerMax> self(this);
    MediationAds::Handlers h;
    h.loadFailed = [self](const std::string&, const AdError&) {
        if (!self) return;
        if (++self->countBanner <= kMaxLoadRetries) self->InitBanner();
        else self->countBanner = 0;
    };
    // A loaded banner appears without a further call, and ShowBanner clears the count, so the next
    // failure starts again with three retries.
    h.loaded = [self](const std::string&, const AdInfo&) {
        if (self) self->ShowBanner();
    };
    h.revenuePaid = [self](const std::string& unit, const AdInfo& info) {
        if (self) self->OnAdRevenuePaidEvent(unit, info);
    };
    mediation.AddHandlers(Format::Banner, std::move(h));
}

void AdsManagerMax::ShowBanner() {
    engine().services().mediation().ShowBanner(Format::Banner, banner);
    countBanner = 0;
}

void AdsManagerMax::HideBanner() { engine().services().mediation().HideBanner(Format::Banner, banner); }

// Only revenue is handled for this format: no retry is set up here, and showing is left to
// ShowBannerMERC.
void AdsManagerMax::InitializeMRecAds() {
    auto& mediation = engine().services().mediation();
    mediation.CreateBanner(Format::Mrec, mRect, bannerColor);
    Handle<AdsManagerMax> self(this);
    MediationAds::Handlers h;
    h.revenuePaid = [self](const std::string& unit, const AdInfo& info) {
        if (self) self->OnAdRevenuePaidEvent(unit, info);
    };
    mediation.AddHandlers(Format::Mrec, std::move(h));
}

void AdsManagerMax::ShowBannerMERC() { engine().services().mediation().ShowBanner(Format::Mrec, mRect); }
void AdsManagerMax::HideBannerMERC() { engine().services().mediation().HideBanner(Format::Mrec, mRect); }

}  // namespace stylora
