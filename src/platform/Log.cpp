#include "platform/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>  // declares the stderr sinks too
#include <spdlog/spdlog.h>

#include <utility>
#include <vector>

namespace stylora {
namespace {

struct LogState {
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextId = 1;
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
    if (s.console && level >= s.level) s.logger->log(ToSpd(level), "{}", text);
    if (level < LogLevel::Warning) return;
    // A listener may remove itself while being called: walk a copy of the ids.
    for (size_t i = 0; i < s.listeners.size(); ++i) {
        auto listener = s.listeners[i].second;
        listener(level, text);
    }
}

int Log::AddListener(Listener listener) {
    auto& s = State();
    s.listeners.emplace_back(s.nextId, std::move(listener));
    return s.nextId++;
}

void Log::RemoveListener(int id) {
    auto& l = State().listeners;
    std::erase_if(l, [id](const auto& p) { return p.first == id; });
}

void Log::SetConsole(bool on) { State().console = on; }
void Log::SetLevel(LogLevel level) { State().level = level; }

}  // namespace stylora
