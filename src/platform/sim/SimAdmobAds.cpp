/*
 * Answers ad loads from the ad config instead of a network. A load reads its fill state and
 * latency when it is requested, waits on SimClock, then gives its callback either an ad object or
 * an error text, so the answer does not arrive inside the requesting call. Initialize has to come
 * first: before it, loads answer with an error and CreateBanner returns null. Waiting loads watch
 * alive_ and drop their answer once this object is gone.
 */
#include "platform/sim/SimAdmobAds.h"

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Trace.h"
#include "platform/services/ConsentService.h"
#include "platform/sim/SimAdTrace.h"
#include "platform/sim/SimAdmobAd.h"
#include "platform/sim/SimAdmobBanner.h"
#include "platform/sim/SimAdmobNativeAd.h"
#include "platform/sim/SimClock.h"

namespace stylora {

SimAdmobAds::SimAdmobAds(Engine& engine, std::shared_ptr<SimAdConfig> config)
    : engine_(engine), config_(std::move(config)) {}

SimAdmobAds::~SimAdmobAds() { *alive_ = false; }

void SimAdmobAds::Initialize(std::function<void()> onComplete) {
    const bool first = !initialized_;
    // Set at once, so loads are accepted before onComplete has run. A repeated call writes no
    // second trace record but still gets its onComplete.
    initialized_ = true;
    if (first && engine_.trace().enabled()) engine_.trace().Write("ad", {{"network", "admob"}, {"op", "initialized"}});
    SimClock::After(engine_, 0, std::move(onComplete));
}

void SimAdmobAds::Load(Kind kind, const std::string&, const AdRequest&, LoadCallback done) {
    const std::string format = kind == Kind::AppOpen ? "app-open" : "interstitial";
    if (!initialized_) {
        SimClock::After(engine_, 0, [done = std::move(done)] { done(nullptr, "the Mobile Ads SDK has not been started"); });
        return;
    }
    TraceAd(engine_, "admob", format, "load");
    // Fixed here rather than when the answer is due, so a config change during the wait affects
    // only later loads.
    const SimAdConfig::Fill fill = config_->StateOf(KindName(kind));
    const double latency = config_->LatencyOf(fill);
    std::weak_ptr<bool> alive = alive_;
    SimClock::After(engine_, latency, [this, alive, format, fill, done = std::move(done)] {
        // Must come before any use of a member: the wait can outlast this object, and the captured
        // this would then dangle. The done callback is not called in that case.
        if (alive.expired()) return;
        if (fill == SimAdConfig::Fill::None) {
            TraceAd(engine_, "admob", format, "load_failed");
            done(nullptr, "No fill.");
            return;
        }
        TraceAd(engine_, "admob", format, "loaded");
        // FailDisplay still counts as a successful load; the ad carries the flag and fails only
        // when it is shown.
        done(std::make_shared<SimAdmobAd>(engine_, config_, format, fill == SimAdConfig::Fill::FailDisplay), std::nullopt);
    });
}

namespace {

// The consent tool leaves the additional-consent text ("2~1.35.41~dv.9"):
// personalised ads need it stored and naming at least one provider.
bool Personalised(const Device& device) {
    const char* key = ConsentService::kAdditionalConsentKey;
    if (!device.HasNative(key)) return false;
    const std::string text = device.NativeString(key);
    // The character after the first separator tells whether a provider is listed: "2~1.35.41~dv.9"
    // has '1' there and passes, while "2~~dv.9" has a second '~' and does not. The size test comes
    // first so that index 2 exists.
    return text.size() > 2 && text[1] == '~' && text[2] != '~';
}

}  // namespace

void SimAdmobAds::LoadNative(const std::string&, const AdRequest&, NativeLoadCallback done) {
    if (!initialized_) {
        SimClock::After(engine_, 0, [done = std::move(done)] { done(nullptr, "the Mobile Ads SDK has not been started"); });
        return;
    }
    // Written directly rather than through TraceAd, because this record carries the extra
    // personalised field.
    if (engine_.trace().enabled())
        engine_.trace().Write("ad", {{"network", "admob"}, {"format", "native"}, {"op", "load"},
                                     {"personalised", Personalised(engine_.device())}});
    const SimAdConfig::Fill fill = config_->StateOf("native");
    // Counted per accepted request, not per filled ad, so a load that ends in no fill also uses up
    // a number.
    const int creative = nativeCreatives_++;
    std::weak_ptr<bool> alive = alive_;
    SimClock::After(engine_, config_->LatencyOf(fill), [this, alive, fill, creative, done = std::move(done)] {
        if (alive.expired()) return;
        if (fill == SimAdConfig::Fill::None) {
            TraceAd(engine_, "admob", "native", "load_failed");
            done(nullptr, "No fill.");
            return;
        }
        TraceAd(engine_, "admob", "native", "loaded");
        done(std::make_shared<SimAdmobNativeAd>(engine_, creative, fill == SimAdConfig::Fill::FailDisplay), std::nullopt);
    });
}

std::shared_ptr<AdmobBanner> SimAdmobAds::CreateBanner(const std::string&) {
    if (!initialized_) {
        Log::Warn("simulated second network: banner asked for before the network started");
        return nullptr;
    }
    return std::make_shared<SimAdmobBanner>(engine_, config_);
}

}  // namespace stylora
