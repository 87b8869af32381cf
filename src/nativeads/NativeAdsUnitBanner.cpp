/*
 * Fetches a slot-1 ad at start and again through a repeating call, and binds the two game buttons
 * to each ad that arrives.
 */
#include "nativeads/NativeAdsUnitBanner.h"

#include "ads/TrackingRevenueConnector.h"
#include "nativeads/VelmoraNativeAdsManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace stylora {
namespace {
constexpr int kBannerSlot = 1;
}

STYLORA_FIELD_TABLE(NativeAdsUnitBanner)

void NativeAdsUnitBanner::OnCreate() {
    NativeAdsUnitBase::OnCreate();
    // InvokeRepeating in OnStart finds the fetch by this string, so both spellings must match and
    // registration must come first.
    RegisterMethod("FetchBanner", [this] { Fetch(kBannerSlot); });
}

void NativeAdsUnitBanner::OnStart() {
    Fetch(kBannerSlot);
    InvokeRepeating("FetchBanner", kRefreshSeconds, kRefreshSeconds);
}

void NativeAdsUnitBanner::UpdateUI_NativeAds() {
    NativeAdsUnitBase::UpdateUI_NativeAds();
    // Without an ad the view keeps what it shows and no button is registered.
    if (!nativeAdsInfo || !nativeAdsInfo->nativeAd) return;
    FillView();
    AdmobNativeAd& ad = *nativeAdsInfo->nativeAd;
    if (btnPk) ad.RegisterView(AdmobNativeAd::Asset::Headline, btnPk);
    if (btnLive) ad.RegisterView(AdmobNativeAd::Asset::Advertiser, btnLive);
    if (VelmoraNativeAdsManager* manager = VelmoraNativeAdsManager::Find()) manager->Log("register done");
}

void NativeAdsUnitBanner::OnTrackingRevenue(const AdValue& e) { TrackingRevenueConnector::Report(e, TrackingRevenueConnector::kNativeBanner); }

}  // namespace stylora
