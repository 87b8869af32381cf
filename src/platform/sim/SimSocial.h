#pragma once
#include <memory>

#include "platform/services/SocialSdk.h"

namespace stylora {

class Engine;

// The social SDK, simulated: it starts on request and records the app's
// activation. HideGame stands for the SDK's own screens covering the game.
class SimSocial : public SocialSdk {
public:
    explicit SimSocial(Engine& engine) : engine_(engine) {}
    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> initCallback, HideCallback onHide) override;
    void ActivateApp() override;
    void HideGame(bool hidden);

private:
    Engine& engine_;
    bool initialized_ = false;
    HideCallback onHide_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // queued answers check it
};

}  // namespace stylora
