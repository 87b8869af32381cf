/*
 * Builds each trace record once and hands it to the open file, if there is one, and then to the
 * registered sinks.
 */
#include "platform/Trace.h"

#include <cmath>
#include <stdexcept>

#include "platform/Engine.h"

namespace stylora {

void Trace::Write(std::string_view kind, const Record& fields) {
    if (!enabled()) return;
    Record r = Record::object();
    auto* engine = Engine::TryGet();
    double t = engine ? engine->time().time : 0.0;
    r["t"] = std::round(t * 1000.0) / 1000.0;
    r["kind"] = kind;
    for (auto& [k, v] : fields.items()) r[k] = v;
    if (file_.is_open()) {
        // The replace handler keeps dump from throwing on invalid UTF-8.
        file_ << r.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        file_.flush();
    }
    // Looping over a copy lets a sink add or remove sinks while it runs; one removed meanwhile
    // still gets this record.
    auto snapshot = sinks_;
    for (auto& [id, sink] : snapshot) sink(r);
}

int Trace::AddSink(Sink sink) {
    sinks_.emplace_back(nextId_, std::move(sink));
    return nextId_++;
}

void Trace::RemoveSink(int id) {
    std::erase_if(sinks_, [id](const auto& s) { return s.first == id; });
}

void Trace::OpenFile(const std::string& path) {
    file_.open(path, std::ios::out | std::ios::trunc);
    if (!file_) throw std::runtime_error("cannot write the trace file " + path);
}

}  // namespace stylora
