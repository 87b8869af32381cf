/*
 * Checks each event and user property against the limits, logs one warning per problem, then
 * passes the unchanged data and the list of problems to a virtual send step. The send steps here
 * do nothing, so an override supplies the delivery while the checks stay the same for every
 * subclass.
 */
#include "platform/services/Analytics.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/services/AnalyticsLimits.h"

namespace stylora {

void Analytics::CheckAndFixDependencies(std::function<void(int)> done) {
    constexpr int kUnavailableOther = 7;
    // Any status but 0 reads as unavailable, so callers see the start-up check fail, by way of the
    // queue.
    Engine::Get().queue().Post([done = std::move(done)] { done(kUnavailableOther); });
}

void Analytics::SetCollectionEnabled(bool) {}

void Analytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    auto problems = AnalyticsLimits::CheckEvent(name, parameters);
    for (auto& p : problems) Log::Warn("analytics event \"{}\": {}", name, p);
    // Sent even when problems were found; the override gets the list and can decide for itself.
    SendEvent(name, parameters, problems);
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    auto problems = AnalyticsLimits::CheckUserProperty(name, value);
    for (auto& p : problems) Log::Warn("analytics user property \"{}\": {}", name, p);
    SendUserProperty(name, value, problems);
}

void Analytics::SendEvent(const std::string&, const std::vector<AnalyticsParameter>&, const std::vector<std::string>&) {}
void Analytics::SendUserProperty(const std::string&, const std::string&, const std::vector<std::string>&) {}

}  // namespace stylora
