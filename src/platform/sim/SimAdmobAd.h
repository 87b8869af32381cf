#pragma once
#include <memory>
#include <string>

#include "platform/services/AdmobFullScreenAd.h"
#include "platform/sim/SimAdConfig.h"

namespace stylora {

class Engine;

// One simulated full-screen ad of the second network: shown as the "Ad"
// panel, paid for when it opens, or failing to open when so configured.
class SimAdmobAd : public AdmobFullScreenAd, public std::enable_shared_from_this<SimAdmobAd> {
public:
    SimAdmobAd(Engine& engine, std::shared_ptr<SimAdConfig> config, std::string format, bool failToOpen);
    bool CanShowAd() const override { return !shown_ && !destroyed_; }
    void Show() override;
    void Destroy() override { destroyed_ = true; }
    std::string ResponseInfo() const override { return "simulated " + format_ + " ad"; }

private:
    Engine& engine_;
    std::shared_ptr<SimAdConfig> config_;
    std::string format_;
    bool failToOpen_;
    bool shown_ = false, destroyed_ = false;
};

}  // namespace stylora
