/*
 * Runs a banner through load, show, hide and destroy on top of a shared banner view. Load waits
 * for the configured latency, creates the view on the first fill and then reports loaded and paid
 * through the callbacks. Show and Hide may come before the view exists: they record the wish in
 * hidden_, which the load applies when it finishes. A load that finishes after Destroy is dropped.
 */
#include "platform/sim/SimAdmobBanner.h"

#include "platform/Engine.h"
#include "platform/sim/SimAdTrace.h"
#include "platform/sim/SimBannerView.h"
#include "platform/sim/SimClock.h"

namespace stylora {

SimAdmobBanner::SimAdmobBanner(Engine& engine, std::shared_ptr<SimAdConfig> config)
    : engine_(engine), config_(std::move(config)) {}

SimAdmobBanner::~SimAdmobBanner() {
    // At shutdown the engine may already be gone, and the engine_ reference must not be used then;
    // the engine check therefore comes first.
    if (Engine::TryGet() && view_) engine_.Destroy(view_.Get());
}

void SimAdmobBanner::Load(const AdRequest& request) {
    bool collapsible = false;
    // Only the presence of the key matters, not its value. It changes the label on the view and
    // nothing else here.
    for (auto& [key, value] : request.extras) collapsible |= key == "collapsible";
    TraceAd(engine_, "admob", "banner", "load");
    const SimAdConfig::Fill fill = config_->StateOf("admob-banner");
    const double latency = config_->LatencyOf(fill);
    std::weak_ptr<SimAdmobBanner> weak = weak_from_this();
    SimClock::After(engine_, latency, [weak, fill, collapsible] {
        auto self = weak.lock();
        if (!self || self->destroyed_) return;
        if (fill == SimAdConfig::Fill::None) {
            TraceAd(self->engine_, "admob", "banner", "load_failed");
            if (self->onLoadFailed) self->onLoadFailed("No fill.");
            return;
        }
        // A repeated load keeps the existing view, so refreshing a banner does not stack a second
        // canvas over the first.
        if (!self->view_) self->view_ = CreateSimBannerView(self->engine_, collapsible ? "collapsible banner" : "banner", false);
        self->view_->SetActive(!self->hidden_);
        TraceAd(self->engine_, "admob", "banner", "loaded");
        if (self->onLoaded) self->onLoaded("simulated banner");
        TraceAd(self->engine_, "admob", "banner", "paid");
        if (self->onPaid) self->onPaid(AdValue{400, "USD"});
    });
}

void SimAdmobBanner::Show() {
    hidden_ = false;
    if (view_) view_->SetActive(true);
}

void SimAdmobBanner::Hide() {
    hidden_ = true;
    if (view_) view_->SetActive(false);
}

void SimAdmobBanner::Destroy() {
    destroyed_ = true;
    if (view_) engine_.Destroy(view_.Get());
    // With the handle emptied, a later Show, Hide or destructor finds no view to act on.
    view_ = {};
}

}  // namespace stylora
