#pragma once
#include <spdlog/fmt/fmt.h>

#include <string_view>

#include "util/DebugLog.h"

namespace stylora::live {

// A debug line of the show, formatted on the stack so that the bar steps it
// follows allocate nothing.
template <typename... A>
void DebugLine(fmt::format_string<A...> format, A&&... args) {
    char buffer[192];
    const auto out = fmt::format_to_n(buffer, sizeof buffer, format, std::forward<A>(args)...);
    DebugLog::Log(std::string_view(buffer, std::min(out.size, sizeof buffer)));
}

}  // namespace stylora::live
