#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace stylora::app {

// One analytics event as the report sees it, whatever file it came from.
struct ReportEvent {
    std::string install;      // the install id; "trace" for a trace file
    int64_t session = 0;      // session id (a trace: its runs, 1, 2, ...)
    int64_t micros = 0;       // wall-clock micros, or game time for a trace
    std::string name;         // as the game logged it
    nlohmann::json params;
};

struct ReportInput {
    std::vector<ReportEvent> events;  // sorted by install, session, time
    bool wallClock = false;           // false for a trace: no days, no retention
    int64_t rejectedByCollector = -1; // a collector's own count; -1 when not a collector's file
    std::string kind;                 // "trace", "queue" or "collector"
};

// Reads a trace (JSON Lines), the game's event queue or a collector's store.
// Throws std::runtime_error with a reason a person can act on.
ReportInput ReadReportInput(const std::filesystem::path& file);

}  // namespace stylora::app
