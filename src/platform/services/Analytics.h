#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/PrefKey.h"

namespace stylora {

using AnalyticsValue = std::variant<int64_t, double, std::string>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

// Where a sent event is also kept for delivery to a collector. Returns the
// event's sequence number, or 0 when it was not kept.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual int64_t Event(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void UserProperty(const std::string& name, const std::string& value) = 0;
};

// The analytics service. LogEvent and SetUserProperty check the service's
// published limits first: a breach is logged as a warning and the event
// still goes out as written, since the service decides what it drops.
// This base is a build without the service: it sends nowhere.
class Analytics {
public:
    // The settings (and remote values) naming the collector events are delivered to.
    static constexpr TextKey kCollectorUrlKey{"AnalyticsUrl"};
    static constexpr TextKey kCollectorAppIdKey{"AnalyticsAppId"};
    static constexpr TextKey kCollectorSecretKey{"AnalyticsSecret"};

    // The standard user property of the sign-up method.
    static constexpr const char* kSignUpMethod = "sign_up_method";

    virtual ~Analytics() = default;

    // The service's start-up check; status 0 means available. Runs on the main thread.
    virtual void CheckAndFixDependencies(std::function<void(int status)> done);
    virtual void SetCollectionEnabled(bool enabled);

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {});
    void SetUserProperty(const std::string& name, const std::string& value);

protected:
    // problems: what the limit checks found (empty when none).
    virtual void SendEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters,
                           const std::vector<std::string>& problems);
    virtual void SendUserProperty(const std::string& name, const std::string& value,
                                  const std::vector<std::string>& problems);
};

}  // namespace stylora
