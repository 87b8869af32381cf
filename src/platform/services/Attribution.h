#pragma once
#include <string>
#include <utility>
#include <vector>

namespace stylora {

// One ad revenue record for the attribution service.
struct AdRevenue {
    std::string monetizationNetwork;
    std::string mediationNetwork;  // "applovin_max", "google_admob"
    std::string currency;
    double revenue = 0;
    std::vector<std::pair<std::string, std::string>> additional;
};

// The attribution service's ad revenue log. This base is a build without the
// service: it sends nowhere.
class Attribution {
public:
    static constexpr const char* kAppLovinMax = "applovin_max";
    static constexpr const char* kGoogleAdMob = "google_admob";

    virtual ~Attribution() = default;
    virtual void LogAdRevenue(const AdRevenue&) {}
};

}  // namespace stylora
