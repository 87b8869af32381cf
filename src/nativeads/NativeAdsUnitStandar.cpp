/*
 * Runs the shared view update, then fills and registers the view only when an ad is held.
 */
#include "nativeads/NativeAdsUnitStandar.h"

namespace stylora {

void NativeAdsUnitStandar::UpdateUI_NativeAds() {
    NativeAdsUnitBase::UpdateUI_NativeAds();
    if (!nativeAdsInfo || !nativeAdsInfo->nativeAd) return;
    FillView();
    RegisterTextViews();
}

}  // namespace stylora
