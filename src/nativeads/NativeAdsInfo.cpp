/*
 * Destroys the held ad and drops it, making repeated calls harmless.
 */
#include "nativeads/NativeAdsInfo.h"

namespace stylora {

void NativeAdsInfo::DestroyNativeAds() {
    if (!nativeAd) return;
    nativeAd->Destroy();
    nativeAd.reset();
}

}  // namespace stylora
