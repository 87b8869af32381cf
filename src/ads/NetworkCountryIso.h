#pragma once
#include <optional>
#include <string>

#include "platform/Component.h"

namespace stylora {

// Diagnostic: logs the mobile network's country code on its first frame.
class NetworkCountryIso : public Component {
    STYLORA_COMPONENT(NetworkCountryIso)
public:
    // The two-letter code from the telephony service; none on error.
    static std::optional<std::string> GetNetworkCountryIso();

protected:
    void OnStart() override;
};

}  // namespace stylora
