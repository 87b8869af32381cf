#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/delivery/SqliteDb.h"

namespace stylora::delivery {

// One analytics event as the game logged it, with what a collector needs to
// tell installs, sessions and days apart.
struct QueuedEvent {
    int64_t seq = 0;  // per install, never reused; the collector drops a repeat
    int64_t sessionId = 0;
    int64_t sessionNumber = 0;
    int64_t timestampMicros = 0;
    int64_t engagementMsec = 0;
    bool consentGranted = false;
    std::string name;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    nlohmann::ordered_json userProperties = nlohmann::ordered_json::object();
};

// The events waiting for the collector, in the data folder ("analytics.sqlite").
// Each thread opens its own queue on the file. Rows are deleted only once a
// collector has answered 2xx, or dropped oldest first past the bound.
class EventQueue {
public:
    static constexpr const char* kFileName = "analytics.sqlite";
    static constexpr int64_t kDefaultBound = 50000;

    explicit EventQueue(const std::filesystem::path& file, int64_t bound = kDefaultBound);

    // 32 hex digits, made on first use and kept.
    std::string InstallId();
    // 1 for the first session of the install, then one more each call.
    int64_t NextSessionNumber();

    // Stores the event and returns its sequence number.
    int64_t Append(const QueuedEvent& event);
    std::vector<QueuedEvent> Oldest(size_t count);
    void DeleteThrough(int64_t seq);
    int64_t Count();
    // Events dropped past the bound since the last call.
    int64_t TakeDropped();

private:
    std::string Meta(const char* key);
    void SetMeta(const char* key, const std::string& value);

    SqliteDb db_;
    int64_t bound_;
};

}  // namespace stylora::delivery
