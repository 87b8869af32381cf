#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace stylora {

// The native-ads settings asset: assets/VelmoraNativeAdsSettings.json. The
// slot ids it lists are the network's public test id; a build's real ids come
// from the "nativeNormal" and "nativeBanner" entries of the data folder's
// ad-settings.json (or the remote values, at start). Ids are never logged.
struct VelmoraNativeAdsSettings {
    static constexpr const char* kAssetName = "VelmoraNativeAdsSettings";

    bool isTest = false;                      // every slot asks with the test id; units show their status overlay
    bool isLog = false;                       // the package's log lines
    std::vector<std::string> lstNativeAdsID;  // one unit id per slot: 0 normal, 1 banner
    bool activeRequestRealTime = false;       // unit requests ask the real-time loader first
    float requestTimeOut = 3;                 // seconds; -1: no time-out
    int timeRequestAdsAddToCacheWhenEmpty = 20;
    std::string nativeAdsTestID;              // the network's published test id for native ads

    // None when the asset is missing or not a JSON object; values the asset
    // leaves out keep their defaults. Slot ids from the data folder's ad
    // settings replace the asset's.
    static std::optional<VelmoraNativeAdsSettings> Load(const std::filesystem::path& assetsDir,
                                                        const std::filesystem::path& dataDir);
};

}  // namespace stylora
