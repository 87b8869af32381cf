#pragma once
#include <memory>

#include "platform/services/Attribution.h"
#include "platform/sim/SimServiceLog.h"

namespace stylora {

// Attribution, simulated: each ad revenue record becomes a "revenue" record.
class SimAttribution : public Attribution {
public:
    explicit SimAttribution(std::shared_ptr<SimServiceLog> log) : log_(std::move(log)) {}
    void LogAdRevenue(const AdRevenue& revenue) override;

private:
    std::shared_ptr<SimServiceLog> log_;
};

}  // namespace stylora
