#pragma once
#include <string_view>

namespace stylora {

// The debug-output entry point of the live show. Its output is switched off:
// the text is accepted and dropped.
class DebugLog {
public:
    DebugLog() = delete;
    static void Log(std::string_view str);
};

}  // namespace stylora
