/*
 * Sends each service record to the trace and, if its file opened, appends it as one JSON line. The
 * file is opened once in the constructor, in append mode, so records from earlier runs stay.
 */
#include "platform/sim/SimServiceLog.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace stylora {

SimServiceLog::SimServiceLog(Engine& engine, const std::filesystem::path& dataDir) : engine_(engine) {
    if (dataDir.empty()) return;
    std::error_code ec;
    // An error here is not tested by itself; it shows up as the failed open below.
    std::filesystem::create_directories(dataDir, ec);
    file_.open(dataDir / kFileName, std::ios::app);
    if (!file_) Log::Warn("cannot write {}: service records go to the trace only", (dataDir / kFileName).string());
}

void SimServiceLog::Write(std::string_view kind, const Trace::Record& fields) {
    engine_.trace().Write(kind, fields);
    if (!file_.is_open()) return;
    // Game time is rounded to milliseconds: 12.34567 is written as 12.346. A field named "t" or
    // "kind" would replace the value set here.
    Trace::Record line{{"t", std::round(engine_.time().time * 1000) / 1000}, {"kind", kind}};
    for (auto& [key, value] : fields.items()) line[key] = value;
    file_ << line.dump() << '\n';
    file_.flush();
}

}  // namespace stylora
