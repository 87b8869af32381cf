#pragma once
#include <filesystem>
#include <string>

namespace stylora::app {

// `stylora collector`: a small measurement-protocol collector on the local
// machine, for tests and for operators trying delivery out. It checks every
// body against the sender's rules, drops repeated sequence numbers, and
// keeps what it accepts (and what it rejects, with why) in SQLite.
struct CollectorOptions {
    std::string host = "127.0.0.1";
    int port = 0;
    std::filesystem::path db;
    // When set (from STYLORA_COLLECTOR_SECRET), requests must carry it.
    std::string secret;
};

int RunCollector(const CollectorOptions& options);

}  // namespace stylora::app
