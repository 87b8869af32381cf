#pragma once
#include <memory>

#include "platform/services/Analytics.h"
#include "platform/sim/SimServiceLog.h"

namespace stylora {

class Engine;

// Analytics, simulated: every event and user property becomes a record,
// marked with what the limit checks found.
class SimAnalytics : public Analytics {
public:
    SimAnalytics(Engine& engine, std::shared_ptr<SimServiceLog> log) : engine_(engine), log_(std::move(log)) {}
    void CheckAndFixDependencies(std::function<void(int status)> done) override;
    void SetCollectionEnabled(bool enabled) override { collection_ = enabled; }
    // Each collected event and user property also goes to the sink (the delivery queue).
    void SetSink(std::shared_ptr<AnalyticsSink> sink) { sink_ = std::move(sink); }

protected:
    void SendEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters,
                   const std::vector<std::string>& problems) override;
    void SendUserProperty(const std::string& name, const std::string& value,
                          const std::vector<std::string>& problems) override;

private:
    Engine& engine_;
    std::shared_ptr<SimServiceLog> log_;
    std::shared_ptr<AnalyticsSink> sink_;
    bool collection_ = true;
};

}  // namespace stylora
