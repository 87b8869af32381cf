/*
 * Writes log text to an spdlog logger on stderr and hands warnings and errors to listeners. The
 * static methods share one state, built on first use. The console switch and the level affect only
 * spdlog, so listeners still hear a warning that the console drops.
 */
#include "platform/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <utility>
#include <vector>

namespace stylora {
namespace {

struct LogState {
    std::vector<std::pair<uint64_t, Log::Listener>> listeners;
    uint64_t nextId = 1;
    bool console = true;
    LogLevel level = LogLevel::Info;
    std::shared_ptr<spdlog::logger> logger = spdlog::stderr_color_mt("stylora");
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

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    // The text goes in as an argument, so braces inside it are not read as format fields. The
    // comparison relies on LogLevel being declared from least to most severe.
    if (s.console && level >= s.level) s.logger->log(ToSpd(level), "{}", text);
    if (level < LogLevel::Warning) return;
    // A listener may add or remove listeners while being called: walk a copy.
    auto snapshot = s.listeners;
    // A listener removed during this walk is still called once more if its turn has not come,
    // because the copy keeps it.
    for (auto& [id, listener] : snapshot) listener(level, text);
}

Subscription Log::AddListener(Listener listener) {
    auto& s = State();
    s.listeners.emplace_back(s.nextId, std::move(listener));
    // The id stored with the listener also goes into the token, and RemoveListener finds the entry
    // by it.
    return Subscription(&Log::RemoveListener, nullptr, s.nextId++);
}

void Log::RemoveListener(const void*, uint64_t id) {
    auto& l = State().listeners;
    std::erase_if(l, [id](const auto& p) { return p.first == id; });
}

void Log::SetConsole(bool on) { State().console = on; }
void Log::SetLevel(LogLevel level) { State().level = level; }

}  // namespace stylora
