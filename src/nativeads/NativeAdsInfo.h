#pragma once
#include <memory>

#include "platform/services/AdmobNativeAd.h"

namespace stylora {

// One loaded native ad and what has happened to it since it entered its
// slot's cache. An old ad (paid for, or filled into a view more than once)
// is never handed out again.
struct NativeAdsInfo {
    int nativeAdsID = 0;                       // running number within its slot's cache
    std::shared_ptr<AdmobNativeAd> nativeAd;   // none once destroyed
    double dateTime = 0;                       // wall-clock seconds when it entered the cache
    bool recordImpression = false;
    int countTimesFillToUI = 0;
    bool showing = false;                      // a unit is displaying it now

    void DestroyNativeAds();
    void SetRecordImpression() { recordImpression = true; }
    void SetTimesFillToUI() { ++countTimesFillToUI; }
    void SetShowing(bool value) { showing = value; }
    bool Old() const { return recordImpression || countTimesFillToUI > 1; }
};

}  // namespace stylora
