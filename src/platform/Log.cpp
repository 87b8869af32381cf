/*
 * Sends each log line to the console and, once SetFile has succeeded, to a rotating file, both
 * through spdlog, then hands warnings and errors to the registered listeners. The level filters
 * the two outputs but not the listeners. All of it works on one state, built at the first call
 * that needs it.
 */
#include "platform/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <utility>
#include <vector>

namespace stylora {
namespace {

struct LogState {
    std::vector<std::pair<uint64_t, Log::Listener>> listeners;
    // Ids only count up and are not reused, so a token can remove no listener but its own.
    uint64_t nextId = 1;
    bool console = true;
    LogLevel level = LogLevel::Info;
    // spdlog registers this name and throws if it is already taken; the static in State() makes
    // this run once.
    std::shared_ptr<spdlog::logger> logger = spdlog::stderr_color_mt("stylora");
    std::shared_ptr<spdlog::logger> file;  // the log file, when the run has one
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

// With the level at Error, a warning is neither printed nor filed, yet the listeners still get it.
void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    // The text goes in as an argument, so braces inside it are not read as a format.
    if (s.console && level >= s.level) s.logger->log(ToSpd(level), "{}", text);
    if (s.file && level >= s.level) s.file->log(ToSpd(level), "{}", text);
    if (level < LogLevel::Warning) return;
    // A listener may add or remove listeners while being called: walk a copy.
    auto snapshot = s.listeners;
    for (auto& [id, listener] : snapshot) listener(level, text);
}

Subscription Log::AddListener(Listener listener) {
    auto& s = State();
    s.listeners.emplace_back(s.nextId, std::move(listener));
    return Subscription(&Log::RemoveListener, nullptr, s.nextId++);
}

// A listener removed during a Write is still called by that Write, which walks its copy. An
// unknown id removes nothing.
void Log::RemoveListener(const void*, uint64_t id) {
    auto& l = State().listeners;
    std::erase_if(l, [id](const auto& p) { return p.first == id; });
}

void Log::SetConsole(bool on) { State().console = on; }
void Log::SetLevel(LogLevel level) { State().level = level; }

bool Log::SetFile(const std::filesystem::path& file, size_t maxBytes, size_t keep, std::string& error) {
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), maxBytes, keep);
        auto logger = std::make_shared<spdlog::logger>("stylora-file", std::move(sink));
        logger->set_level(spdlog::level::trace);  // Write filters by the game's own level
        logger->flush_on(spdlog::level::warn);
        // Assigned last, so a failed call leaves an earlier log file in use.
        State().file = std::move(logger);
        return true;
    } catch (const spdlog::spdlog_ex& e) {
        error = e.what();
        return false;
    }
}

}  // namespace stylora
