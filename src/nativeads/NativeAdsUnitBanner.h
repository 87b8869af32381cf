#pragma once
#include "nativeads/NativeAdsUnitBase.h"

namespace stylora {

// A slot-1 unit that takes a new ad every 15 seconds for as long as it
// exists. Instead of its texts, the two game buttons it wraps (the home
// screen's native mode buttons) take the taps for the ad.
class NativeAdsUnitBanner : public NativeAdsUnitBase {
    STYLORA_COMPONENT(NativeAdsUnitBanner)
    STYLORA_FIELDS(NativeAdsUnitBanner, NativeAdsUnitBase)
public:
    static constexpr float kRefreshSeconds = 15;
    STYLORA_FIELD(SceneObject*, btnPk, OptionalField) = nullptr;
    STYLORA_FIELD(SceneObject*, btnLive, OptionalField) = nullptr;

    void UpdateUI_NativeAds() override;
    void OnTrackingRevenue(const AdValue& e) override;

protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace stylora
