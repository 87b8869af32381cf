/*
 * Fills the shared view from a slot-0 ad, registers its texts for taps and reports paid
 * impressions under the normal kind.
 */
#include "nativeads/NativeAdsUnitNormal.h"

#include "ads/TrackingRevenueConnector.h"

namespace stylora {

void NativeAdsUnitNormal::UpdateUI_NativeAds() {
    NativeAdsUnitBase::UpdateUI_NativeAds();
    if (!nativeAdsInfo || !nativeAdsInfo->nativeAd) return;
    FillView();
    RegisterTextViews();
}

void NativeAdsUnitNormal::OnTrackingRevenue(const AdValue& e) { TrackingRevenueConnector::Report(e, TrackingRevenueConnector::kNativeNormal); }

}  // namespace stylora
