#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/AdTypes.h"
#include "platform/services/AdmobBanner.h"
#include "platform/services/AdmobFullScreenAd.h"

namespace stylora {

// The second ad network, used directly: interstitial, app-open and banner.
// Answers arrive on the main thread, from the engine's queue. This base is a
// build without the network: every load fails with a clear error.
class AdmobAds {
public:
    enum class Kind { Interstitial, AppOpen };
    // An ad, or an error, or (a fault of the network) neither.
    using LoadCallback = std::function<void(std::shared_ptr<AdmobFullScreenAd> ad, std::optional<std::string> error)>;

    virtual ~AdmobAds() = default;
    virtual void Initialize(std::function<void()> onComplete);
    virtual bool IsInitialized() const { return false; }
    virtual void Load(Kind kind, const std::string& unitId, const AdRequest& request, LoadCallback done);
    // Null when the network cannot make banners.
    virtual std::shared_ptr<AdmobBanner> CreateBanner(const std::string& unitId);
};

const char* KindName(AdmobAds::Kind kind);

}  // namespace stylora
