#pragma once
#include <optional>

#include "platform/services/AdTypes.h"

namespace stylora {

// Reports the second network's paid impressions (values in micros) to
// analytics and attribution.
class TrackingRevenueConnector {
public:
    enum class RevenueSource { Admob = 0, Any = 1 };

    // Firebase first, then the attribution service, for every paid event.
    static void SendRevenue_ToFirebase_Admob(const std::optional<AdValue>& adValue);
    static void SendRevenue_ToAppflyer_Admob(const std::optional<AdValue>& adValue);
    // Micros to currency units for Admob; logs an error from 1000 up and returns it anyway.
    static double ConvertRevenue(double revenue, RevenueSource revenueSource);
    // Both reports of one paid event.
    static void Report(const AdValue& adValue) {
        SendRevenue_ToFirebase_Admob(adValue);
        SendRevenue_ToAppflyer_Admob(adValue);
    }
};

}  // namespace stylora
