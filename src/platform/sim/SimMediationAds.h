#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Handle.h"
#include "platform/SceneObject.h"
#include "platform/services/MediationAds.h"
#include "platform/sim/SimAdConfig.h"

namespace stylora {

class Engine;

// The mediation network, simulated: loads fill (or not) as the ad config
// says, a shown ad is the full-screen "Ad" panel, and each impression is
// paid for. Every answer goes through the engine's queue and the trace.
class SimMediationAds : public MediationAds {
public:
    SimMediationAds(Engine& engine, std::shared_ptr<SimAdConfig> config);
    ~SimMediationAds() override;

    void Initialize(std::function<void()> onInitialized) override;
    bool IsInitialized() const override { return initialized_; }
    void AddHandlers(Format format, Handlers handlers) override;
    void Load(Format format, const std::string& unitId) override;
    bool IsReady(Format format, const std::string& unitId) const override;
    void Show(Format format, const std::string& unitId, const std::string& placement) override;
    void CreateBanner(Format format, const std::string& unitId, Color background) override;
    void ShowBanner(Format format, const std::string& unitId) override;
    void HideBanner(Format format, const std::string& unitId) override;

private:
    struct Slot {
        std::vector<Handlers> handlers;
        std::string unit;
        std::string placement;       // of the last show that named one
        bool ready = false;
        bool paidSinceLoad = false;  // a banner is paid once per fill
        int generation = 0;          // a new load or banner drops older answers
        Handle<SceneObject> view;    // the banner on screen
    };
    template <typename Member, typename... A>
    void Raise(Format format, Member member, const A&... args);
    void StartLoad(Format format);
    AdInfo Info(Format format) const;
    void Trace(Format format, const char* op) const;
    Slot& slot(Format f) { return slots_[f]; }

    Engine& engine_;
    std::shared_ptr<SimAdConfig> config_;
    std::map<Format, Slot> slots_;
    bool initialized_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace stylora
