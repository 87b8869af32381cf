/*
 * Turns a paid event of the second network into an analytics event and an attribution record. Both
 * senders take the amount in micros, pass it through ConvertRevenue and label it as US dollars; an
 * absent value sends nothing.
 */
#include "ads/TrackingRevenueConnector.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/services/OutsideServices.h"

namespace stylora {

// Only Admob amounts are divided: 2500 micros become 0.0025, while Any passes through unchanged.
// The check runs on the converted amount, so it takes 1000000000 micros to log the error.
double TrackingRevenueConnector::ConvertRevenue(double revenue, RevenueSource revenueSource) {
    const double result = revenueSource == RevenueSource::Admob ? revenue / 1000000.0 : revenue;
    if (result >= 1000)
        Log::Error("Impression Fail: {}////////////////// Check /////////////////////////------------------------------------------",
                   result);
    return result;
}

void TrackingRevenueConnector::SendRevenue_ToFirebase_Admob(const std::optional<AdValue>& adValue,
                                                            const char* placement) {
    if (!adValue) return;
    const double value = ConvertRevenue(static_cast<double>(adValue->valueMicros), RevenueSource::Admob);
    Engine::Get().services().analytics().LogEvent(
        "ad_impression", {{"ad_platform", std::string("Android")},
                          {"value", value},
                          {"currency", std::string("USD")},
                          {"placement", std::string(placement)}});
}

void TrackingRevenueConnector::SendRevenue_ToAppflyer_Admob(const std::optional<AdValue>& adValue) {
    if (!adValue) return;
    AdRevenue r;
    r.monetizationNetwork = "admob";
    r.mediationNetwork = Attribution::kGoogleAdMob;
    r.currency = "USD";
    // Converted here again rather than shared with the analytics sender, so an amount of 1000 or
    // more logs its error once per report.
    r.revenue = ConvertRevenue(static_cast<double>(adValue->valueMicros), RevenueSource::Admob);
    r.additional = {{"ad_source", "admob"}, {"ad_format", "unit"}};
    Engine::Get().services().attribution().LogAdRevenue(r);
}

}  // namespace stylora
