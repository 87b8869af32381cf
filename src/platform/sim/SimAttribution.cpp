/*
 * Copies one ad revenue report into the shared service log as a single record. The additional
 * pairs go into their own nested params object, so their keys cannot overwrite fixed fields such
 * as currency or revenue.
 */
#include "platform/sim/SimAttribution.h"

namespace stylora {

void SimAttribution::LogAdRevenue(const AdRevenue& r) {
    Trace::Record params = Trace::Record::object();
    for (auto& [key, value] : r.additional) params[key] = value;
    log_->Write("revenue", {{"service", "attribution"},
                            {"monetizationNetwork", r.monetizationNetwork},
                            {"mediationNetwork", r.mediationNetwork},
                            {"currency", r.currency},
                            {"revenue", r.revenue},
                            {"params", params}});
}

}  // namespace stylora
