#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace stylora {

// One ad as the mediation service describes it, with its impression revenue
// (US dollars) once it has been paid for.
struct AdInfo {
    std::string adUnitId;
    std::string adFormat;     // "INTER", "REWARDED", "BANNER", "MREC"
    std::string networkName;  // the network that filled it
    double revenue = 0;
};

struct AdError {
    int code = 0;
    std::string message;
};

// A paid impression of the second network: micros of the currency unit.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
};

// What goes with an ad request of the second network.
struct AdRequest {
    std::vector<std::pair<std::string, std::string>> extras;
};

}  // namespace stylora
