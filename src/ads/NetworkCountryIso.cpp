/*
 * Looks up the network country code once at start and logs it. The lookup turns a standard
 * exception into an empty optional, so OnStart treats a failure and an empty code alike.
 */
#include "ads/NetworkCountryIso.h"

#include <exception>

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace stylora {

std::optional<std::string> NetworkCountryIso::GetNetworkCountryIso() {
    try {
        return Engine::Get().device().NetworkCountryIso();
    } catch (const std::exception& e) {
        Log::Error("Error getting network country ISO: {}", e.what());
        return std::nullopt;
    }
}

void NetworkCountryIso::OnStart() {
    auto code = GetNetworkCountryIso();
    if (!code || code->empty()) Log::Info("Unable to get Network Country ISO.");
    else Log::Info("Network Country ISO: {}", *code);
}

}  // namespace stylora
