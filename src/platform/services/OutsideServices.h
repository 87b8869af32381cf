#pragma once
#include <memory>

#include "platform/services/AdmobAds.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/ConsentService.h"
#include "platform/services/MediationAds.h"
#include "platform/services/Messaging.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/SocialSdk.h"

namespace stylora {

// The outside services of one engine. Each starts as the honest "not
// available" base; the app or a test installs simulations or fakes.
class OutsideServices {
public:
    OutsideServices();

    MediationAds& mediation() { return *mediation_; }
    AdmobAds& admob() { return *admob_; }
    ConsentService& consent() { return *consent_; }
    Analytics& analytics() { return *analytics_; }
    Attribution& attribution() { return *attribution_; }
    RemoteConfig& remoteConfig() { return *remoteConfig_; }
    Messaging& messaging() { return *messaging_; }
    SocialSdk& social() { return *social_; }

    void Set(std::unique_ptr<MediationAds> s) { mediation_ = std::move(s); }
    void Set(std::unique_ptr<AdmobAds> s) { admob_ = std::move(s); }
    void Set(std::unique_ptr<ConsentService> s) { consent_ = std::move(s); }
    void Set(std::unique_ptr<Analytics> s) { analytics_ = std::move(s); }
    void Set(std::unique_ptr<Attribution> s) { attribution_ = std::move(s); }
    void Set(std::unique_ptr<RemoteConfig> s) { remoteConfig_ = std::move(s); }
    void Set(std::unique_ptr<Messaging> s) { messaging_ = std::move(s); }
    void Set(std::unique_ptr<SocialSdk> s) { social_ = std::move(s); }

    // Wall-clock seconds since 1970 when this engine started: game code adds
    // the engine's real time to it, so pacing is exact under a stepped clock.
    double epochAtStart = 0;

private:
    std::unique_ptr<MediationAds> mediation_;
    std::unique_ptr<AdmobAds> admob_;
    std::unique_ptr<ConsentService> consent_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<Attribution> attribution_;
    std::unique_ptr<RemoteConfig> remoteConfig_;
    std::unique_ptr<Messaging> messaging_;
    std::unique_ptr<SocialSdk> social_;
};

}  // namespace stylora
