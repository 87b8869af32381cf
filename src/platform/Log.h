#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Subscription.h"

#include <spdlog/fmt/fmt.h>

namespace stylora {

enum class LogLevel { Debug, Info, Warning, Error };

// The game's log. Everything goes to spdlog; listeners (the trace, tests) see
// warnings and errors as they happen.
class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view text);

    template <typename... A>
    static void Info(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...)); }
    template <typename... A>
    static void Warn(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...)); }
    template <typename... A>
    static void Error(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...)); }
    template <typename... A>
    static void Debug(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...)); }

    // The listener stays until the token goes.
    [[nodiscard]] static Subscription AddListener(Listener listener);
    // Console output off (tests) or on; listeners are called either way.
    static void SetConsole(bool on);
    // The least level shown on the console and written to the log file.
    static void SetLevel(LogLevel level);
    // Also writes the log to `file`, rotated when it passes maxBytes, the last
    // `keep` files kept (file.1, file.2, ...); false with the reason when it cannot.
    static bool SetFile(const std::filesystem::path& file, size_t maxBytes, size_t keep, std::string& error);

private:
    static void RemoveListener(const void* source, uint64_t id);
};

}  // namespace stylora
