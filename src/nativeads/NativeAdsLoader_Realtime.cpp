/*
 * Loads an ad on demand and passes the outcome to the most recent callback. Update has to be
 * stepped for the time-out to fire; the time-out only reports, keeping both the callback and the
 * requesting flag. One caller can therefore hear RequestTimeOut first and Loaded or Failed later.
 */
#include "nativeads/NativeAdsLoader_Realtime.h"

#include "nativeads/VelmoraNativeAdsManager.h"
#include "platform/services/AdmobAds.h"

namespace stylora {

const char* NativeAdsLoaderStateName(NativeAdsLoaderState state) {
    switch (state) {
        case NativeAdsLoaderState::Loaded: return "Loaded";
        case NativeAdsLoaderState::Failed: return "Failed";
        case NativeAdsLoaderState::RequestTimeOut: return "RequestTimeOut";
    }
    return "?";
}

void NativeAdsLoader_Realtime::Init(int slot, VelmoraNativeAdsManager* manager) {
    id = slot;
    velmoraNativeAdsManager = manager;
    slowUpdate_RequestTimeOut = {.maxTime = manager->VelmoraNativeAdsSetting->requestTimeOut};
    slowUpdate_RequestTimeOut.onComplete = [this] {
        if (Callback) Callback(NativeAdsLoaderState::RequestTimeOut, nullptr);
    };
}

void NativeAdsLoader_Realtime::Update(const Time& time) { slowUpdate_RequestTimeOut.Update(time); }

void NativeAdsLoader_Realtime::RequestNativeAd(const std::string& nativeAdsID, LoaderCallback callback, bool useTimeOut) {
    VelmoraNativeAdsManager& m = *velmoraNativeAdsManager;
    Callback = std::move(callback);  // the newest caller gets the answer
    // A caller who joins a running request gets its answer, but the new unit id and useTimeOut are
    // ignored.
    if (requesting) {
        m.Log("Requesting");
        return;
    }
    requesting = true;
    m.Log("Load Ads Realtime");
    // Otherwise the countdown stays idle and no time-out is reported.
    if (useTimeOut) slowUpdate_RequestTimeOut.ResetTime();
    Handle<VelmoraNativeAdsManager> manager(&m);
    const int slot = id;
    m.Network().LoadNative(m.RequestUnitId(nativeAdsID), AdRequest{},
                           [manager, slot](std::shared_ptr<AdmobNativeAd> ad, std::optional<std::string> error) {
        VelmoraNativeAdsManager* owner = manager.Get();
        NativeAdsLoader_Realtime* self = owner ? owner->GetNativeAdsLoader_Realtime(slot) : nullptr;
        if (!self) {
            if (ad) ad->Destroy();
            return;
        }
        if (ad && !error) {
            // Must come before the ad is moved into Answer.
            owner->WatchClicks(*ad, slot);
            self->Answer(NativeAdsLoaderState::Loaded, std::move(ad));
        } else {
            self->Answer(NativeAdsLoaderState::Failed, nullptr);
        }
    });
}

void NativeAdsLoader_Realtime::Answer(NativeAdsLoaderState state, std::shared_ptr<AdmobNativeAd> ad) {
    // The flag and the countdown are cleared before the callback runs. A callback that asks again
    // would otherwise be turned away as still requesting, or have its new time-out cancelled.
    requesting = false;
    slowUpdate_RequestTimeOut.Cancel();
    // The callback may ask again, which replaces it: call a copy.
    LoaderCallback callback = Callback;
    if (callback) callback(state, std::move(ad));
    velmoraNativeAdsManager->Log(state == NativeAdsLoaderState::Loaded ? "Native Ads RealTime: Loaded"
                                                                       : "Native Ads RealTime: Failed");
}

}  // namespace stylora
