#pragma once
#include <functional>
#include <memory>
#include <string>

#include "nativeads/NativeAdsSlowUpdate.h"
#include "platform/services/AdmobNativeAd.h"

namespace stylora {

class VelmoraNativeAdsManager;

enum class NativeAdsLoaderState { Loaded = 0, Failed = 1, RequestTimeOut = 2 };
const char* NativeAdsLoaderStateName(NativeAdsLoaderState state);

// One slot's on-demand loader: one request at a time, whose answer goes to
// the newest caller, with an optional time-out in game time. A time-out
// leaves the request running, so a late ad or failure still arrives.
class NativeAdsLoader_Realtime {
public:
    using LoaderCallback = std::function<void(NativeAdsLoaderState state, std::shared_ptr<AdmobNativeAd> ad)>;

    void Init(int slot, VelmoraNativeAdsManager* manager);
    void Update(const Time& time);
    // nativeAdsID: the slot's unit id (the test id replaces it in test builds).
    void RequestNativeAd(const std::string& nativeAdsID, LoaderCallback callback, bool useTimeOut);

    VelmoraNativeAdsManager* velmoraNativeAdsManager = nullptr;
    LoaderCallback Callback;
    NativeAdsSlowUpdate slowUpdate_RequestTimeOut;
    bool requesting = false;
    int id = 0;

private:
    void Answer(NativeAdsLoaderState state, std::shared_ptr<AdmobNativeAd> ad);
};

}  // namespace stylora
