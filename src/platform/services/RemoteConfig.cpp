#include "platform/services/RemoteConfig.h"

#include "platform/Engine.h"
#include "platform/MainThreadQueue.h"

namespace stylora {

void RemoteConfig::Fetch(double, std::function<void()> done) {
    status_ = FetchStatus::Failure;
    Engine::Get().queue().Post(std::move(done));
}

void RemoteConfig::Activate(std::function<void()> done) { Engine::Get().queue().Post(std::move(done)); }

std::string RemoteConfig::GetString(const std::string&) const { return {}; }
std::optional<double> RemoteConfig::GetDouble(const std::string&) const { return std::nullopt; }

}  // namespace stylora
