/*
 * Plays a full-screen ad a single time. Show spends the ad and queues a step that raises opened,
 * impression and paid in that order, then puts the panel up; closing the panel queues the closed
 * event. An ad set to fail queues failedToOpen instead. The queued steps hold only weak
 * references, so the owner must keep the ad alive to hear its events.
 */
#include "platform/sim/SimAdmobAd.h"

#include "platform/Engine.h"
#include "platform/MainThreadQueue.h"
#include "platform/sim/SimAdPanel.h"
#include "platform/sim/SimAdTrace.h"

namespace stylora {

namespace {
constexpr int64_t kPaidMicros = 2500;
}

SimAdmobAd::SimAdmobAd(Engine& engine, std::shared_ptr<SimAdConfig> config, std::string format, bool failToOpen)
    : engine_(engine), config_(std::move(config)), format_(std::move(format)), failToOpen_(failToOpen) {}

void SimAdmobAd::Show() {
    if (!CanShowAd()) return;
    // Set before anything is queued, so CanShowAd turns false at once and a second Show in the
    // same frame does nothing. A failed opening uses the ad up as well.
    shown_ = true;
    std::weak_ptr<SimAdmobAd> weak = weak_from_this();
    if (failToOpen_) {
        engine_.queue().Post([weak] {
            if (auto self = weak.lock()) {
                TraceAd(self->engine_, "admob", self->format_, "display_failed");
                self->Raise(&Events::failedToOpen, std::string("simulated failure to open"));
            }
        });
        return;
    }
    engine_.queue().Post([weak] {
        auto self = weak.lock();
        if (!self) return;
        TraceAd(self->engine_, "admob", self->format_, "show");
        self->Raise(&Events::opened);
        self->Raise(&Events::impression);
        TraceAd(self->engine_, "admob", self->format_, "paid");
        self->Raise(&Events::paid, AdValue{kPaidMicros, "USD"});
        const std::string title = self->format_ == "app-open" ? "App-open ad" : "Interstitial";
        // No watched callback is passed: closed is raised the same way whether the countdown ran
        // out or the ad was skipped.
        SimAdPanel::Open(self->engine_, title, self->config_->showSeconds, self->config_->interactive, nullptr, [weak] {
            if (auto ad = weak.lock()) {
                // Queued so that handlers of closed run outside the panel's own close callback.
                ad->engine_.queue().Post([weak] {
                    if (auto a = weak.lock()) {
                        TraceAd(a->engine_, "admob", a->format_, "closed");
                        a->Raise(&Events::closed);
                    }
                });
            }
        });
    });
}

}  // namespace stylora
