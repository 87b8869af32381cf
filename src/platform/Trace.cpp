/*
 * Builds one JSON record per call and hands it to an optional file and to the registered sinks.
 * Write puts the record together, sends it through WriteLine if OpenFile has set a descriptor,
 * then calls the sinks. A failed write closes the descriptor, after which the sinks alone keep the
 * trace going.
 */
#include "platform/Trace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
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
    // ordered_json keeps insertion order, so t and kind lead; a field that reuses one of those
    // names replaces its value in place.
    for (auto& [k, v] : fields.items()) r[k] = v;
    if (fd_ >= 0) WriteLine(r.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
    // A sink may add or remove sinks while it runs, so the loop walks a copy; one removed
    // meanwhile still gets this record.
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

Trace::~Trace() {
    if (fd_ >= 0) ::close(fd_);
}

void Trace::OpenFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode))
        throw std::runtime_error("cannot write the trace file " + path + ": it is a named pipe");
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot write the trace file " + path + ": " + std::strerror(errno));
    // The old file is closed once the new one is open, so a failed open leaves the former trace
    // running.
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    path_ = path;
    whole_ = 0;
}

void Trace::WriteLine(const std::string& line) {
    size_t done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(fd_, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : ENOSPC;
            if (done > 0) (void)::ftruncate(fd_, whole_);  // no half record stays behind
            ::close(fd_);
            fd_ = -1;
            std::fprintf(stderr, "stylora: the trace file %s cannot be written (%s); the run goes on without it\n",
                         path_.c_str(), std::strerror(error));
            return;
        }
        done += static_cast<size_t>(n);
    }
    whole_ += static_cast<long long>(line.size());
}

}  // namespace stylora
