#pragma once
#include <optional>

#include "platform/services/AdTypes.h"

namespace stylora {

// Reports the second network's paid impressions (values in micros) to
// analytics and attribution.
class TrackingRevenueConnector {
public:
    enum class RevenueSource { Admob = 0, Any = 1 };

    // Where the second network's paid impressions were shown; the analytics
    // report names it, as the mediation's placement events do for theirs.
    static constexpr const char* kInterstitial = "admob_interstitial";
    static constexpr const char* kAppOpen = "app_open";
    static constexpr const char* kCollapsibleBanner = "collapsible_banner";
    static constexpr const char* kNativeBanner = "native_banner";
    static constexpr const char* kNativeNormal = "native_normal";

    // Firebase first, then the attribution service, for every paid event.
    static void SendRevenue_ToFirebase_Admob(const std::optional<AdValue>& adValue, const char* placement);
    static void SendRevenue_ToAppflyer_Admob(const std::optional<AdValue>& adValue);
    // Micros to currency units for Admob; logs an error from 1000 up and returns it anyway.
    static double ConvertRevenue(double revenue, RevenueSource revenueSource);
    // Both reports of one paid event.
    static void Report(const AdValue& adValue, const char* placement) {
        SendRevenue_ToFirebase_Admob(adValue, placement);
        SendRevenue_ToAppflyer_Admob(adValue);
    }
};

}  // namespace stylora
