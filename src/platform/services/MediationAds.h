#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/services/AdTypes.h"

namespace stylora {

// The ad mediation service: interstitial, rewarded, banner and MREC ads with
// their impression revenue. Every handler runs on the main thread, from the
// engine's queue, never inside the call that caused it. This base is a build
// without the service: it never starts, so no ad is ever ready.
class MediationAds {
public:
    enum class Format { Interstitial, Rewarded, Banner, Mrec };
    // Any of them may be empty. Handlers are added, never replaced, like the
    // service's own event lists.
    struct Handlers {
        std::function<void(const std::string& unitId, const AdInfo&)> loaded;
        std::function<void(const std::string& unitId, const AdError&)> loadFailed;
        std::function<void(const std::string& unitId, const AdInfo&, const AdError&)> displayFailed;
        std::function<void(const std::string& unitId, const AdInfo&)> displayed;
        std::function<void(const std::string& unitId, const AdInfo&)> hidden;
        std::function<void(const std::string& unitId, const AdInfo&)> revenuePaid;
        std::function<void(const std::string& unitId, const AdInfo&)> rewardReceived;
    };

    virtual ~MediationAds() = default;

    virtual void SetTestDeviceIds(const std::vector<std::string>& ids);
    virtual void SetSdkKey(const std::string& key);
    // onInitialized runs once the service is up.
    virtual void Initialize(std::function<void()> onInitialized);
    virtual bool IsInitialized() const { return false; }

    virtual void AddHandlers(Format format, Handlers handlers);

    // Interstitial and rewarded.
    virtual void Load(Format format, const std::string& unitId);
    virtual bool IsReady(Format format, const std::string& unitId) const;
    // placement names where the ad is shown, as the service's own show call takes it.
    virtual void Show(Format format, const std::string& unitId, const std::string& placement);

    // Banner and MREC: created at the bottom centre; a banner loads itself.
    virtual void CreateBanner(Format format, const std::string& unitId, Color background);
    virtual void ShowBanner(Format format, const std::string& unitId);
    virtual void HideBanner(Format format, const std::string& unitId);
};

const char* FormatName(MediationAds::Format format);

}  // namespace stylora
