#pragma once
#include "app/Options.h"

namespace stylora::app {

enum ExitCode { kExitOk = 0, kExitFailure = 1, kExitUsage = 2, kExitScript = 3, kExitAutoplay = 4 };

// Runs the game as the options say, windowed or headless; returns the exit code.
int Run(const RunOptions& options);
// `stylora prefs dump`: prints the settings store as one JSON object.
int DumpPrefs(const RunOptions& options);

}  // namespace stylora::app
