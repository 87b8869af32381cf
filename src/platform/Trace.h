#pragma once
#include <functional>
#include <string>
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
    // Writes JSON Lines to a file, each record whole as it comes. Throws when
    // the file cannot be opened, or is a named pipe (which would wait for a
    // reader). A write that fails (a full disk) is said once on stderr, the
    // record cut short is taken back, and the run goes on without the file.
    void OpenFile(const std::string& path);
    bool enabled() const { return !sinks_.empty() || fd_ >= 0; }

    Trace() = default;
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;
    ~Trace();

private:
    void WriteLine(const std::string& line);

    std::vector<std::pair<int, Sink>> sinks_;
    int fd_ = -1;
    std::string path_;
    long long whole_ = 0;  // bytes of the records written whole
    int nextId_ = 1;
};

}  // namespace stylora
