#pragma once
#include <memory>
#include <vector>

#include "nativeads/NativeAdsInfo.h"
#include "nativeads/NativeAdsSlowUpdate.h"

namespace stylora {

class VelmoraNativeAdsManager;

// One slot's cache of preloaded native ads, newest last: filled in the
// background whenever its empty check finds it empty, aged out on a 30 s
// real-time countdown. Owned and stepped by the manager.
class NativeAdsLoader_Cache {
public:
    static constexpr float timeCheckAdsOutOfDate = 30;

    void Init(int slot, VelmoraNativeAdsManager* manager);
    // Steps both countdowns (real time).
    void Update(const Time& time);

    // Loads one ad into the cache unless a load is already running.
    void RequestAdsAddToCache();
    void AddNativeAdsToCache(std::shared_ptr<AdmobNativeAd> ad);
    // A record a unit gave back, unchanged.
    void AddNativeAdsToCache(std::shared_ptr<NativeAdsInfo> info);
    // Takes the newest entry (none when empty) and runs the empty check.
    std::shared_ptr<NativeAdsInfo> GetNativeAdsByUnit();
    void OnCheckAdsEmptyAndRequestAds();
    void CheckAndRemoveCacheOutOfDate();

    VelmoraNativeAdsManager* velmoraNativeAdsManager = nullptr;
    std::vector<std::shared_ptr<NativeAdsInfo>> lstNativeAdInfo;
    NativeAdsSlowUpdate slowUpdate_CheckAdsOutOfDate;
    NativeAdsSlowUpdate slowUpdate_CheckEmptyAndRequestAdsAddToCache;
    bool requesting = false;
    int nativeAdsID = 0;  // running number of the next ad
    int id = 0;           // the slot

private:
    void OnLoaded(std::shared_ptr<AdmobNativeAd> ad);
    void OnFailed();
};

}  // namespace stylora
