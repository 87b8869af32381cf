/*
 * Simulates an ad network with one slot per format, holding its handlers, unit, placement and load
 * state. Initialize has to complete before Load or CreateBanner starts a load; StartLoad later
 * marks the slot ready or reports no fill. Show spends a ready full-screen ad and opens the panel,
 * whose callbacks lead to the reward and closed events. Banners keep their fill and are switched
 * on and off instead. Delayed work holds a weak pointer to alive_ and stops if this object is
 * gone.
 */
#include "platform/sim/SimMediationAds.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/Trace.h"
#include "platform/sim/SimAdPanel.h"
#include "platform/sim/SimAdTrace.h"
#include "platform/sim/SimBannerView.h"
#include "platform/sim/SimClock.h"

namespace stylora {
namespace {

const char* AdFormatText(MediationAds::Format f) {
    switch (f) {
        case MediationAds::Format::Interstitial: return "INTER";
        case MediationAds::Format::Rewarded: return "REWARDED";
        case MediationAds::Format::Banner: return "BANNER";
        case MediationAds::Format::Mrec: return "MREC";
    }
    return "";
}

}  // namespace

SimMediationAds::SimMediationAds(Engine& engine, std::shared_ptr<SimAdConfig> config)
    : engine_(engine), config_(std::move(config)) {}

SimMediationAds::~SimMediationAds() { *alive_ = false; }

void SimMediationAds::Initialize(std::function<void()> onInitialized) {
    std::weak_ptr<bool> alive = alive_;
    SimClock::After(engine_, 0, [this, alive, onInitialized = std::move(onInitialized)] {
        if (alive.expired()) return;
        initialized_ = true;
        if (engine_.trace().enabled()) engine_.trace().Write("ad", {{"network", "mediation"}, {"op", "initialized"}});
        onInitialized();
    });
}

void SimMediationAds::AddHandlers(Format format, Handlers handlers) { slot(format).handlers.push_back(std::move(handlers)); }

template <typename Member, typename... A>
void SimMediationAds::Raise(Format format, Member member, const A&... args) {
    // Iterating the slot's own vector would break if a handler added another. With the copy, a
    // handler added during an event is first called for the next one. Members left empty are
    // skipped.
    auto copy = slot(format).handlers;  // a handler may load again or add handlers
    for (auto& h : copy)
        if (h.*member) (h.*member)(args...);
}

AdInfo SimMediationAds::Info(Format format) const {
    // Looks the slot up without creating it, as a const method must; an unused format gives an
    // empty unit. Revenue is 0 here and filled in by the callers that report a payment.
    auto it = slots_.find(format);
    return {it == slots_.end() ? "" : it->second.unit, AdFormatText(format), "Simulated Network", 0};
}

void SimMediationAds::Trace(Format format, const char* op) const {
    auto it = slots_.find(format);
    TraceAd(engine_, "mediation", FormatName(format), op, it == slots_.end() ? std::string() : it->second.placement);
}

void SimMediationAds::Load(Format format, const std::string& unitId) {
    Slot& s = slot(format);
    // The unit is kept even when the load is refused. A refused load raises no handler, so a
    // caller waiting for loadFailed hears nothing.
    s.unit = unitId;
    if (!initialized_) {
        Log::Warn("simulated mediation: {} load before the network started", FormatName(format));
        return;
    }
    StartLoad(format);
}

void SimMediationAds::StartLoad(Format format) {
    Slot& s = slot(format);
    s.ready = false;
    // Ties the answer to this load. If load 1 is pending when load 2 starts, the slot moves to
    // generation 2, and the answer carrying 1 is dropped without a trace or a handler call.
    const int generation = ++s.generation;
    Trace(format, "load");
    // The outcome is fixed when the load starts; a config change while it is pending does not
    // alter it.
    const SimAdConfig::Fill fill = config_->StateOf(FormatName(format));
    const double latency = config_->LatencyOf(fill);
    std::weak_ptr<bool> alive = alive_;
    SimClock::After(engine_, latency, [this, alive, format, generation, fill] {
        if (alive.expired()) return;
        Slot& s = slot(format);
        if (s.generation != generation) return;
        if (fill == SimAdConfig::Fill::None) {
            Trace(format, "load_failed");
            Raise(format, &Handlers::loadFailed, s.unit, AdError{204, "NO_FILL"});
            return;
        }
        s.ready = true;
        s.paidSinceLoad = false;
        Trace(format, "loaded");
        Raise(format, &Handlers::loaded, s.unit, Info(format));
    });
}

bool SimMediationAds::IsReady(Format format, const std::string&) const {
    auto it = slots_.find(format);
    return it != slots_.end() && it->second.ready;
}

void SimMediationAds::Show(Format format, const std::string&, const std::string& placement) {
    Slot& s = slot(format);
    if (!s.ready) {
        Log::Warn("simulated mediation: no {} ad is ready to show", FormatName(format));
        return;
    }
    if (!placement.empty()) s.placement = placement;
    // One fill allows one show. Cleared before the work is posted, so a second Show in the same
    // frame is refused.
    s.ready = false;
    std::weak_ptr<bool> alive = alive_;
    // Read again at show time, so an ad that loaded normally can still be made to fail here.
    if (config_->StateOf(FormatName(format)) == SimAdConfig::Fill::FailDisplay) {
        SimClock::After(engine_, 0, [this, alive, format] {
            if (alive.expired()) return;
            Trace(format, "display_failed");
            Raise(format, &Handlers::displayFailed, slot(format).unit, Info(format), AdError{-23, "failed to display"});
        });
        return;
    }
    SimClock::After(engine_, 0, [this, alive, format] {
        if (alive.expired()) return;
        // Copied because a displayed handler may load another unit, and the payment must still
        // name the one shown.
        const std::string unit = slot(format).unit;
        Trace(format, "show");
        Raise(format, &Handlers::displayed, unit, Info(format));
        AdInfo paid = Info(format);
        paid.revenue = config_->revenuePerImpression;
        Trace(format, "paid");
        Raise(format, &Handlers::revenuePaid, unit, paid);
        const bool rewarded = format == Format::Rewarded;
        SimAdPanel::Open(
            engine_, rewarded ? "Rewarded video" : "Interstitial", config_->showSeconds, config_->interactive,
            [this, alive, format, rewarded] {
                // An interstitial also runs its countdown to the end, but only a rewarded ad earns
                // something for it.
                if (alive.expired() || !rewarded) return;
                auto reward = [this, alive, format] {
                    if (alive.expired()) return;
                    Trace(format, "reward");
                    Raise(format, &Handlers::rewardReceived, slot(format).unit, Info(format));
                };
                // Without a delay the reward is posted before the closed event, since the panel
                // reports watched first. With a delay of 2 seconds and a panel that closes itself,
                // the closed event comes first and the reward about 2 seconds later.
                if (config_->lateRewardSeconds > 0) SimClock::After(engine_, config_->lateRewardSeconds, reward);
                else engine_.queue().Post(reward);
            },
            [this, alive, format] {
                engine_.queue().Post([this, alive, format] {
                    if (alive.expired()) return;
                    Trace(format, "closed");
                    Raise(format, &Handlers::hidden, slot(format).unit, Info(format));
                });
            });
    });
}

void SimMediationAds::CreateBanner(Format format, const std::string& unitId, Color) {
    Slot& s = slot(format);
    s.unit = unitId;
    if (!initialized_) {
        Log::Warn("simulated mediation: {} created before the network started", FormatName(format));
        return;
    }
    // A format has one view at most, so the old one goes before its handle is overwritten. The new
    // one stays hidden until ShowBanner, though its load starts at once.
    if (s.view) engine_.Destroy(s.view.Get());
    s.view = CreateSimBannerView(engine_, format == Format::Mrec ? "MREC" : "banner", format == Format::Mrec);
    s.view->SetActive(false);
    StartLoad(format);
}

void SimMediationAds::ShowBanner(Format format, const std::string&) {
    Slot& s = slot(format);
    if (!s.view) return;
    s.view->SetActive(true);
    // Payment is decided only in this call. A banner shown before its fill arrives is visible but
    // unpaid until ShowBanner is called again.
    if (!s.ready || s.paidSinceLoad) return;
    // Set before the payment is posted, so hiding and showing the banner again does not pay twice
    // for one fill.
    s.paidSinceLoad = true;
    std::weak_ptr<bool> alive = alive_;
    SimClock::After(engine_, 0, [this, alive, format] {
        if (alive.expired()) return;
        AdInfo paid = Info(format);
        // A banner earns a tenth of a full-screen impression: 0.01 becomes 0.001.
        paid.revenue = config_->revenuePerImpression / 10;
        Trace(format, "show");
        Trace(format, "paid");
        Raise(format, &Handlers::revenuePaid, slot(format).unit, paid);
    });
}

void SimMediationAds::HideBanner(Format format, const std::string&) {
    Slot& s = slot(format);
    // Only the view changes; the fill and its paid mark remain for the next ShowBanner.
    if (s.view) s.view->SetActive(false);
}

}  // namespace stylora
