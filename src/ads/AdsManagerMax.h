#pragma once
#include <string>

#include "platform/Component.h"

namespace stylora {

// The full-screen ad facade over the mediation network.
class AdsManagerMax : public Component {
    STYLORA_COMPONENT(AdsManagerMax)
public:
    // Where the current interstitial and rewarded ad were shown; attached to
    // their paid impressions.
    static std::string type_inter;
    static std::string type_reward;
};

}  // namespace stylora
