/*
 * Loads an interstitial, an app-open ad and a collapsible banner, and tells callers when a
 * full-screen show has ended. A load callback stores the ad and attaches its events; a close or a
 * failed show then starts the completion kept in m_OnCompleteShowAd and, within the retry limits,
 * loads the next ad. Both full-screen formats share that completion slot, and countPopup counts
 * interstitial failures as well as app-open load errors. The banner is a routine waiting on flags
 * its load callback sets. Callbacks test a Handle before touching members, as the component may be
 * gone by then.
 */
#include "ads/AdsManagerAdmob.h"

#include <random>

#include "ads/AdCompletion.h"
#include "ads/AdsManagerMax.h"
#include "ads/TrackingRevenueConnector.h"
#include "core/PlayerPrefManager.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/services/OutsideServices.h"

namespace stylora {
namespace {

// Counts 1 and 2 load again at once; the third failure exceeds the limit, sets the count back to 0
// and stops, so a fresh count allows three attempts in a row.
constexpr int kInterstitialRetries = 2;
constexpr int kAppOpenRetries = 3;

// A random GUID in its 36-character text form.
std::string NewGuid() {
    static std::mt19937_64 gen{std::random_device{}()};
    // The mask clears the four version bits before they are set to 4, so the third group reads
    // 4xxx; in lo the top two bits become 10, so the fourth group starts with 8, 9, a or b.
    const uint64_t hi = (gen() & 0xffffffffffff0fffULL) | 0x0000000000004000ULL;  // version 4
    const uint64_t lo = (gen() & 0x3fffffffffffffffULL) | 0x8000000000000000ULL;  // variant 1
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", hi >> 32, (hi >> 16) & 0xffff, hi & 0xffff, lo >> 48,
                       lo & 0xffffffffffffULL);
}

// A non-empty setting replaces the built-in unit id.
std::string Pick(const std::string& setting, const std::string& builtIn) { return setting.empty() ? builtIn : setting; }

}  // namespace

STYLORA_FIELD_TABLE(AdsManagerAdmob)

void AdsManagerAdmob::OnCreate() {
    // The first live component keeps the slot; a later one destroys its object and returns before
    // it reads the settings.
    if (AdsManagerAdmob* live = instance_->Get(); live && live != this) {
        engine().Destroy(object());
        return;
    }
    instance_ = this;
    engine().DontDestroyOnLoad(object());
    AdSettings settings = AdSettings::Load(engine().assetsDir(), engine().dataDir());
    popupOpenAd = settings.admobAppOpen;
    interNoVideo = settings.admobInterstitial;
    bannerCollabs = settings.admobBanner;
}

AdmobAds& AdsManagerAdmob::Network() {
    // The network starts on first use: loads come only after consent.
    AdmobAds& network = engine().services().admob();
    // The test avoids a second Initialize when AdsManagerMax has already started this network for
    // its consent step. The callback is empty, so the load that follows does not wait for start-up
    // to finish.
    if (!network.IsInitialized()) network.Initialize([] {});
    return network;
}

// The stored preference is read again at each load, so an id that changes during the run is used
// from the next load on.
std::string AdsManagerAdmob::InterstitialUnit() const {
    return Pick(engine().prefs().GetString(PlayerPrefManager::InterOpenAdsId), interNoVideo);
}
std::string AdsManagerAdmob::AppOpenUnit() const { return Pick(engine().prefs().GetString(PlayerPrefManager::OpenAdsIdAdmob), popupOpenAd); }
std::string AdsManagerAdmob::BannerUnit() const { return Pick(engine().prefs().GetString(PlayerPrefManager::BannerCollapsId), bannerCollabs); }

bool AdsManagerAdmob::ConnectError() const { return !engine().device().internetReachable; }

void AdsManagerAdmob::InitAds() {
    LoadInterstitialAd();
    LoadAd();
}

void AdsManagerAdmob::StartCompletion() { StartRoutine(CompleteAtEndOfFrame(m_OnCompleteShowAd)); }

void AdsManagerAdmob::LoadInterstitialAd() {
    // A load gives up the ad held now, shown or not, so nothing is ready until the callback stores
    // the new one.
    if (interstitialAd) {
        interstitialAd->Destroy();
        interstitialAd.reset();
    }
    Log::Info("Loading the interstitial ad.");
    const std::string unit = InterstitialUnit();
    Handle<AdsManagerAdmob> self(this);
    Network().Load(AdmobAds::Kind::Interstitial, unit, AdRequest{},
                   [self](std::shared_ptr<AdmobFullScreenAd> ad, std::optional<std::string> error) {
        if (!self) return;
        if (ad && !error) {
            Log::Info("Interstitial ad loaded with response : {}", ad->ResponseInfo());
            self->interstitialAd = ad;
            AdmobFullScreenAd::Events events;
            events.closed = [self] {
                if (!self) return;
                self->StartCompletion();
                self->LoadInterstitialAd();
                Log::Info("Interstitial ad full screen content closed.");
            };
            // An accepted ad that fails to show still ends its show: the
            // loading screen waits for it.
            events.failedToOpen = [self](const std::string& e) {
                if (!self) return;
                if (++self->countPopup <= kInterstitialRetries) self->LoadInterstitialAd();
                else self->countPopup = 0;
                Log::Error("Interstitial ad failed to open full screen content with error : {}", e);
                self->StartCompletion();
            };
            events.paid = [](const AdValue& v) { TrackingRevenueConnector::Report(v, TrackingRevenueConnector::kInterstitial); };
            ad->AddEvents(std::move(events));
            return;
        }
        Log::Error("interstitial ad failed to load an ad with error : {}", error.value_or("none"));
        if (++self->countPopup <= kInterstitialRetries) self->LoadInterstitialAd();
        else self->countPopup = 0;
    });
}

void AdsManagerAdmob::ShowInterstitialAd(Action adsDone, Action callBack) {
    // Stored before Show, so that the close and failure events find the action of this request.
    // When no ad is ready, callBack runs at once instead; it may be empty.
    m_OnCompleteShowAd = std::move(adsDone);
    if (interstitialAd && interstitialAd->CanShowAd()) {
        Log::Info("Showing interstitial ad.");
        interstitialAd->Show();
    } else {
        if (callBack) callBack();
        Log::Error("Interstitial ad is not ready yet.");
    }
}

void AdsManagerAdmob::DestroyAd() {
    if (!_appOpenAd) return;
    Log::Info("Destroying app open ad.");
    _appOpenAd->Destroy();
    _appOpenAd.reset();
}

void AdsManagerAdmob::LoadAd() {
    if (_appOpenAd) DestroyAd();
    Log::Info("Loading app open ad.");
    const std::string unit = AppOpenUnit();
    Handle<AdsManagerAdmob> self(this);
    Network().Load(AdmobAds::Kind::AppOpen, unit, AdRequest{},
                   [self](std::shared_ptr<AdmobFullScreenAd> ad, std::optional<std::string> error) {
        if (self) self->OnAppOpenLoaded(std::move(ad), error);
    });
}

// The caller has already raised the counter, which comes by reference so that the reset reaches
// the member. Counts 1 to 3 load again; 4 sets it back to 0 and ends the series.
void AdsManagerAdmob::RetryAppOpen(int& counter) {
    if (counter <= kAppOpenRetries) LoadAd();
    else counter = 0;
}

void AdsManagerAdmob::OnAppOpenLoaded(std::shared_ptr<AdmobFullScreenAd> ad, const std::optional<std::string>& error) {
    // Load errors count in countPopup, while an answer with neither ad nor error counts in
    // countOpen, as a failed show does.
    if (error) {
        Log::Error("App open ad failed to load an ad with error : {}", *error);
        ++countPopup;
        RetryAppOpen(countPopup);
        return;
    }
    if (!ad) {
        Log::Error("Unexpected error: App open ad load event fired with  null ad and null error.");
        ++countOpen;
        RetryAppOpen(countOpen);
        return;
    }
    Log::Info("App open ad loaded with response : {}", ad->ResponseInfo());
    _appOpenAd = ad;
    Handle<AdsManagerAdmob> self(this);
    AdmobFullScreenAd::Events events;
    events.paid = [](const AdValue& v) { Log::Info("App open ad paid {} {}.", v.valueMicros, v.currencyCode); };
    events.impression = [] { Log::Info("App open ad recorded an impression."); };
    events.clicked = [] { Log::Info("App open ad was clicked."); };
    events.opened = [] { Log::Info("App open ad full screen content opened."); };
    // isShowingAd must fall here and in failedToOpen: while it stays true, ShowAdOpen turns each
    // request away.
    events.closed = [self] {
        Log::Info("App open ad full screen content closed.");
        if (!self) return;
        self->isShowingAd = false;
        self->StartCompletion();
        self->LoadAd();
    };
    // An accepted ad that fails to show is no longer on screen and still
    // ends its show.
    events.failedToOpen = [self](const std::string& e) {
        Log::Error("App open ad failed to open full screen content with error : {}", e);
        if (!self) return;
        self->isShowingAd = false;
        ++self->countOpen;
        self->RetryAppOpen(self->countOpen);
        self->StartCompletion();
    };
    ad->AddEvents(std::move(events));
    AdmobFullScreenAd::Events revenue;
    revenue.paid = [](const AdValue& v) { TrackingRevenueConnector::Report(v, TrackingRevenueConnector::kAppOpen); };
    ad->AddEvents(std::move(revenue));
}

void AdsManagerAdmob::ShowAdOpen(Action callbackDone, Action callbackFail) {
    // Tested before the new callbackDone is stored, so a request during a show cannot overwrite
    // the action that the ad on screen still has to complete.
    if (isShowingAd) {
        if (callbackFail) callbackFail();
        return;
    }
    m_OnCompleteShowAd = std::move(callbackDone);
    if (!_appOpenAd || !_appOpenAd->CanShowAd()) {
        if (callbackFail) callbackFail();
        Log::Error("App open ad is not ready yet.");
        return;
    }
    Log::Info("Showing app open ad.");
    // Set before Show: a failure reported during the call then clears the flag, where setting it
    // afterwards would leave it stuck at true.
    isShowingAd = true;
    _appOpenAd->Show();
    countPopup = 0;
}

void AdsManagerAdmob::InitBanner() {
    AdsManagerMax* max = AdsManagerMax::Instance();
    // adsStarted is the gate: it turns true once AdsManagerMax has run InitAppLovin, and no banner
    // starts here before that. An existing view also ends the call, while a view that could not be
    // created leaves the way open for a later try.
    if (bannerView || !max || !max->adsStarted()) return;
    StartRoutine(LoadWaterfallBannerAdmob());
}

Routine AdsManagerAdmob::LoadWaterfallBannerAdmob() {
    StartWaterfallLoad();
    co_await Until([this] { return bannerLoadDone_; });
    if (isLoadedBannerAdmob && hideOnLoaded) HideBanner();
}

// Kept out of the routine's frame: its answer may outlive the routine.
void AdsManagerAdmob::StartWaterfallLoad() {
    // Reset before LoadBanner, which can answer before it returns when no view is made; resetting
    // afterwards would wipe that answer and leave the routine waiting.
    isLoadedBannerAdmob = false;
    bannerLoadDone_ = false;
    Handle<AdsManagerAdmob> self(this);
    LoadBanner(BannerUnit(), [self](bool loaded) {
        if (!self) return;
        self->isLoadedBannerAdmob = loaded;
        self->bannerLoadDone_ = true;
    });
}

// complete must not be empty, as each outcome calls it unchecked: true from onLoaded, false from
// onLoadFailed or at once when no view is made. The view held before is destroyed first, so
// bannerView holds one banner at a time.
void AdsManagerAdmob::LoadBanner(const std::string& id, std::function<void(bool)> complete) {
    // Unit ids stay out of the log: it names where the id came from instead.
    const std::string setting = engine().prefs().GetString(PlayerPrefManager::BannerCollapsId);
    const char* label = !setting.empty() && id == setting ? "(BannerCollapsId)"
                        : id == bannerCollabs            ? "(built-in collapsible banner unit)"
                                                         : "(given unit)";
    Log::Info("Load Banner Admob {}", label);
    if (bannerView) {
        bannerView->Destroy();
        bannerView.reset();
    }
    Log::Info("load banner id: {}", label);
    bannerView = Network().CreateBanner(id);
    if (!bannerView) {
        Log::Error("Banner view failed to load an ad with error : this network makes no banners");
        complete(false);
        return;
    }
    AdRequest request;
    Log::Info("banner useCollapse");
    request.extras = {{"collapsible", "bottom"}, {"collapsible_request_id", NewGuid()}};
    bannerView->onLoaded = [complete](const std::string& response) {
        Log::Info("Banner view loaded an ad with response : {}", response);
        complete(true);
    };
    bannerView->onLoadFailed = [complete](const std::string& error) {
        Log::Error("Banner view failed to load an ad with error : {}", error);
        complete(false);
    };
    bannerView->onPaid = [](const AdValue& v) {
        TrackingRevenueConnector::Report(v, TrackingRevenueConnector::kCollapsibleBanner);
    };
    bannerView->Load(request);
}

void AdsManagerAdmob::ShowBanner() {
    if (bannerView) bannerView->Show();
}

void AdsManagerAdmob::HideBanner() {
    if (bannerView) bannerView->Hide();
}

}  // namespace stylora
