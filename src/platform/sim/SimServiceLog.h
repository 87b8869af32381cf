#pragma once
#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/Trace.h"

namespace stylora {

class Engine;

// What the simulated analytics and attribution services received: each
// record goes to the trace and, when a data folder is set, to
// "services.jsonl" in it (JSON Lines, flushed per record).
class SimServiceLog {
public:
    static constexpr const char* kFileName = "services.jsonl";
    SimServiceLog(Engine& engine, const std::filesystem::path& dataDir);
    void Write(std::string_view kind, const Trace::Record& fields);

private:
    Engine& engine_;
    std::ofstream file_;
};

}  // namespace stylora
