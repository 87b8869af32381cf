/*
 * Fails every fetch and reports no values, while still running the continuations so that a
 * fetch-then-activate chain reaches its end. ParseNumber works without the service and keeps no
 * state.
 */
#include "platform/services/RemoteConfig.h"

#include <charconv>
#include <cmath>

#include "platform/Engine.h"
#include "platform/MainThreadQueue.h"

namespace stylora {

void RemoteConfig::Fetch(double, std::function<void()> done) {
    // Set before posting, so done already reads Failure.
    status_ = FetchStatus::Failure;
    Engine::Get().queue().Post(std::move(done));
}

void RemoteConfig::Activate(std::function<void()> done) { Engine::Get().queue().Post(std::move(done)); }

std::string RemoteConfig::GetString(const std::string&) const { return {}; }
std::optional<double> RemoteConfig::GetDouble(const std::string&) const { return std::nullopt; }

std::optional<double> RemoteConfig::ParseNumber(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars does not accept a leading plus sign.
    if (begin != end && *begin == '+') ++begin;
    double value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // "1.5x" fails because parsing stops before the x, "1e999" is out of range, and "inf" parses
    // but is not finite.
    if (begin == end || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace stylora
