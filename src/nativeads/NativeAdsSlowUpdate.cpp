/*
 * Counts down and goes idle before calling onComplete, so the callback can restart it with
 * ResetTime.
 */
#include "nativeads/NativeAdsSlowUpdate.h"

namespace stylora {

void NativeAdsSlowUpdate::Update(const Time& time) {
    if (curTime < 0) return;
    curTime -= unscaledTime ? time.unscaledDeltaTime : time.deltaTime;
    isBusy = true;
    if (curTime < 0) {
        isBusy = false;
        if (onComplete) onComplete();
    }
}

}  // namespace stylora
