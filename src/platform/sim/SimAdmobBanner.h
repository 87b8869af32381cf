#pragma once
#include <memory>

#include "platform/Handle.h"
#include "platform/SceneObject.h"
#include "platform/services/AdmobBanner.h"
#include "platform/sim/SimAdConfig.h"

namespace stylora {

class Engine;

// A simulated collapsible banner of the second network at the bottom of
// the screen; it shows itself once loaded, as the network's banners do.
class SimAdmobBanner : public AdmobBanner, public std::enable_shared_from_this<SimAdmobBanner> {
public:
    SimAdmobBanner(Engine& engine, std::shared_ptr<SimAdConfig> config);
    ~SimAdmobBanner() override;
    void Load(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

private:
    Engine& engine_;
    std::shared_ptr<SimAdConfig> config_;
    Handle<SceneObject> view_;
    bool hidden_ = false;
    bool destroyed_ = false;
};

}  // namespace stylora
