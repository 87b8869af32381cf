#pragma once
#include <string>

#include "app/Options.h"

namespace stylora::app {

struct ParseResult {
    bool ok = false;
    int exitCode = 0;    // when not ok: 0 after --help, 2 for a usage error
    std::string message; // help text or the error
    RunOptions options;
};

ParseResult ParseCommandLine(int argc, char** argv);

}  // namespace stylora::app
