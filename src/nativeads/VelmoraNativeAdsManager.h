#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "nativeads/NativeAdsInfo.h"
#include "nativeads/NativeAdsLoader_Cache.h"
#include "nativeads/NativeAdsLoader_Realtime.h"
#include "nativeads/VelmoraNativeAdsSettings.h"
#include "platform/Component.h"
#include "platform/RunState.h"

namespace stylora {

class AdmobAds;

// Native ads by slot (0: normal and standard units, 1: banner units): per
// slot a cache of preloaded ads and a real-time loader, behind the one
// request the units make. Starts the second network itself and does not wait
// for the consent flow. One lives for the whole app.
class VelmoraNativeAdsManager : public Component {
    STYLORA_COMPONENT(VelmoraNativeAdsManager)
public:
    using OnCompleteCallback = std::function<void(std::shared_ptr<NativeAdsInfo> info)>;
    static VelmoraNativeAdsManager* Instance() { return instance_->Get(); }
    // Null also when no engine runs (a unit going with the engine).
    static VelmoraNativeAdsManager* Find() {
        Handle<VelmoraNativeAdsManager>* h = instance_.find();
        return h ? h->Get() : nullptr;
    }

    std::vector<std::unique_ptr<NativeAdsLoader_Cache>> lstNativeAdsLoader_Cache;
    std::vector<std::unique_ptr<NativeAdsLoader_Realtime>> lstNativeAdsLoader_RealTime;
    std::optional<VelmoraNativeAdsSettings> VelmoraNativeAdsSetting;  // none: the asset is missing
    std::string nativeAdsTestID;
    std::function<void()> OnClickBanner;  // for a banner slot's clicks; nothing in the game sets it

    // OnComplete may run at once or later, and again when a late ad arrives.
    void RequestNativeAdsByUnit(int id, OnCompleteCallback OnComplete);
    // A unit gives its ad back: a fresh one returns to the cache, an old one is destroyed.
    void CheckAddToCacheOrDestroyOldNativeAds(int id, std::shared_ptr<NativeAdsInfo> nativeAdsInfo);
    void OnNativeAdClicked(int id);
    // Sends the ad's clicks to OnNativeAdClicked with its slot.
    void WatchClicks(AdmobNativeAd& ad, int id);
    // Whether slot id's cache holds an ad a unit could show now (the home
    // screen's native buttons ask before offering themselves).
    bool IsNativeAdReady(int id) const;

    // Out of range: logged, slot 0 instead; null only without settings.
    NativeAdsLoader_Cache* GetNativeAdsLoader_Cache(int id);
    NativeAdsLoader_Realtime* GetNativeAdsLoader_Realtime(int id);
    std::string GetNativeAdsIDByID(int id);
    // The id a request of that slot uses: the trimmed test id in test builds.
    std::string RequestUnitId(const std::string& slotUnitId) const;
    AdmobAds& Network();
    double Now() const;  // wall-clock seconds, stepped with the engine's real time

    // Written only when the settings ask for the package's logs.
    void Log(const std::string& text) const;
    void LogError(const std::string& text) const;
    void LogWarning(const std::string& text) const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate(float dt) override;

private:
    void OnNetworkStarted();
    void ServeFromRealtime(int id, OnCompleteCallback OnComplete);
    void ServeFromCache(int id, OnCompleteCallback OnComplete);
    bool logOn() const { return VelmoraNativeAdsSetting && VelmoraNativeAdsSetting->isLog; }

    static inline RunState<Handle<VelmoraNativeAdsManager>> instance_;
};

}  // namespace stylora
