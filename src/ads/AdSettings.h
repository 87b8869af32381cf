#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace stylora {

// The ad unit ids, test-device ids and mediation SDK key of this build:
// assets/ad-settings.json, each entry replaceable by the same entry of an
// ad-settings.json in the data folder. Never written to the log.
struct AdSettings {
    static constexpr const char* kFileName = "ad-settings.json";

    std::string sdkKey;
    std::vector<std::string> testDeviceIds;
    std::string maxRewarded, maxInterstitial, maxBanner, maxMrec;
    std::string admobAppOpen, admobInterstitial, admobBanner, admobRewarded, admobNativeNormal, admobNativeBanner;

    // A file that cannot be read is named in an error and skipped.
    static AdSettings Load(const std::filesystem::path& assetsDir, const std::filesystem::path& dataDir);
};

}  // namespace stylora
