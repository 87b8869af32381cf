#pragma once
#include <memory>

#include "platform/services/AdmobAds.h"
#include "platform/sim/SimAdConfig.h"

namespace stylora {

class Engine;

// The second ad network, simulated. Until it has been started it loads
// nothing (each load answers with an error); afterwards loads fill as the
// ad config says (native ads as the "native" format).
class SimAdmobAds : public AdmobAds {
public:
    SimAdmobAds(Engine& engine, std::shared_ptr<SimAdConfig> config);
    ~SimAdmobAds() override;
    void Initialize(std::function<void()> onComplete) override;
    bool IsInitialized() const override { return initialized_; }
    void Load(Kind kind, const std::string& unitId, const AdRequest& request, LoadCallback done) override;
    // Reads the consent tool's stored answer as the network does: without a
    // consented provider the request is non-personalised.
    void LoadNative(const std::string& unitId, const AdRequest& request, NativeLoadCallback done) override;
    std::shared_ptr<AdmobBanner> CreateBanner(const std::string& unitId) override;

private:
    Engine& engine_;
    std::shared_ptr<SimAdConfig> config_;
    bool initialized_ = false;
    int nativeCreatives_ = 0;  // the next native ad's made-up advertiser
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace stylora
