#pragma once
#include <functional>
#include <optional>
#include <string>

namespace stylora {

// Remotely configured values: fetched, then activated, then read by key.
// Continuations run on the main thread. This base is a build without the
// service: every fetch fails.
class RemoteConfig {
public:
    enum class FetchStatus { Success, Failure, Pending };

    virtual ~RemoteConfig() = default;
    // cacheSeconds 0 always asks the service.
    virtual void Fetch(double cacheSeconds, std::function<void()> done);
    virtual FetchStatus lastFetchStatus() const { return status_; }
    // Makes the last fetched values the ones read.
    virtual void Activate(std::function<void()> done);

    // The active value as text; empty when the key is absent.
    virtual std::string GetString(const std::string& key) const;
    // The active value read as a decimal number, whatever the locale; none
    // when it is absent, empty or not a number.
    virtual std::optional<double> GetDouble(const std::string& key) const;

    // Text as a decimal number with a '.' point, whatever the locale; none
    // when empty or not wholly a number.
    static std::optional<double> ParseNumber(const std::string& text);

protected:
    FetchStatus status_ = FetchStatus::Pending;
};

}  // namespace stylora
