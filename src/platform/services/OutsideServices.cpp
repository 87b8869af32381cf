#include "platform/services/OutsideServices.h"

#include <chrono>

namespace stylora {

OutsideServices::OutsideServices()
    // Whole seconds: the ad pacing compares differences of these times, and
    // with a fraction the rounding of those differences would vary by run.
    : epochAtStart(static_cast<double>(
          std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()).time_since_epoch().count())),
      mediation_(std::make_unique<MediationAds>()),
      admob_(std::make_unique<AdmobAds>()),
      consent_(std::make_unique<ConsentService>()),
      analytics_(std::make_unique<Analytics>()),
      attribution_(std::make_unique<Attribution>()),
      remoteConfig_(std::make_unique<RemoteConfig>()),
      messaging_(std::make_unique<Messaging>()),
      social_(std::make_unique<SocialSdk>()) {}

}  // namespace stylora
