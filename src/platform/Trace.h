#pragma once
#include <fstream>
#include <functional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace stylora {

// What an operator wants to see of a run, one JSON record per thing, each
// with "t" (game seconds) and "kind" first.
class Trace {
public:
    using Record = nlohmann::ordered_json;
    using Sink = std::function<void(const Record&)>;

    // fields: an object whose keys follow "t" and "kind".
    void Write(std::string_view kind, const Record& fields = Record::object());
    // Returns an id for RemoveSink.
    int AddSink(Sink sink);
    void RemoveSink(int id);
    // Appends JSON Lines to a file, flushed each record. Throws on failure.
    void OpenFile(const std::string& path);
    bool enabled() const { return !sinks_.empty() || file_.is_open(); }

private:
    std::vector<std::pair<int, Sink>> sinks_;
    std::ofstream file_;
    int nextId_ = 1;
};

}  // namespace stylora
