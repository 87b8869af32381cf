/*
 * Turns analytics calls into trace records and, when a sink is set, passes them to it first. With
 * collection switched off, events and user properties reach neither.
 */
#include "platform/sim/SimAnalytics.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"

namespace stylora {

void SimAnalytics::CheckAndFixDependencies(std::function<void(int)> done) {
    // Status 0 is posted to the queue, so the caller gets its answer as it would from an outside
    // service.
    engine_.queue().Post([done = std::move(done)] { done(0); });
}

void SimAnalytics::SendEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters,
                             const std::vector<std::string>& problems) {
    if (!collection_) {
        Log::Debug("analytics collection is off: \"{}\" dropped", name);
        return;
    }
    // Queued before it is traced: an event in the trace is never lost to a kill.
    const int64_t seq = sink_ ? sink_->Event(name, parameters) : 0;
    Trace::Record params = Trace::Record::object();
    // The visit stores the value in its own type, so a number stays a number in the record.
    for (auto& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    Trace::Record r{{"name", name}, {"params", params}};
    if (!problems.empty()) r["problems"] = problems;
    // Zero means there was no sink to number the event, so the field is left out.
    if (seq != 0) r["seq"] = seq;
    log_->Write("event", r);
}

void SimAnalytics::SendUserProperty(const std::string& name, const std::string& value,
                                    const std::vector<std::string>& problems) {
    if (!collection_) return;
    if (sink_) sink_->UserProperty(name, value);
    Trace::Record r{{"name", name}, {"value", value}};
    if (!problems.empty()) r["problems"] = problems;
    log_->Write("user_property", r);
}

}  // namespace stylora
