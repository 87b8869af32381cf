#pragma once
#include "nativeads/NativeAdsUnitBase.h"

namespace stylora {

// A slot-0 unit whose paid impressions are reported as revenue.
class NativeAdsUnitNormal : public NativeAdsUnitBase {
    STYLORA_COMPONENT(NativeAdsUnitNormal)
public:
    void UpdateUI_NativeAds() override;
    void OnTrackingRevenue(const AdValue& e) override;

protected:
    void OnStart() override { Fetch(0); }
};

}  // namespace stylora
