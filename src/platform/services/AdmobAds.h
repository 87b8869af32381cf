#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/AdTypes.h"
#include "platform/services/AdmobBanner.h"
#include "platform/services/AdmobFullScreenAd.h"
#include "platform/services/AdmobNativeAd.h"

namespace stylora {

// The second ad network, used directly: interstitial, app-open, banner and native.
// Answers arrive on the main thread, from the engine's queue. This base is a
// build without the network: every load fails with a clear error.
class AdmobAds {
public:
    enum class Kind { Interstitial, AppOpen };
    // An ad, or an error, or (a fault of the network) neither.
    using LoadCallback = std::function<void(std::shared_ptr<AdmobFullScreenAd> ad, std::optional<std::string> error)>;
    using NativeLoadCallback = std::function<void(std::shared_ptr<AdmobNativeAd> ad, std::optional<std::string> error)>;

    virtual ~AdmobAds() = default;
    virtual void Initialize(std::function<void()> onComplete);
    virtual bool IsInitialized() const { return false; }
    virtual void Load(Kind kind, const std::string& unitId, const AdRequest& request, LoadCallback done);
    // One native ad of that unit (an ad loader for native ads only).
    virtual void LoadNative(const std::string& unitId, const AdRequest& request, NativeLoadCallback done);
    // Null when the network cannot make banners.
    virtual std::shared_ptr<AdmobBanner> CreateBanner(const std::string& unitId);
};

const char* KindName(AdmobAds::Kind kind);

}  // namespace stylora
