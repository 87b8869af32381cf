#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Collector.h"
#include "app/Report.h"
#include "app/audit/Audit.h"

namespace stylora::app {

// Everything the command line can say, before anything runs.
struct RunOptions {
    bool headless = false;
    bool testMode = false;
    bool offline = false;
    unsigned seed = 0;  // 0: from the clock
    std::string dataDir;
    std::string cacheDir;  // empty: $XDG_CACHE_HOME/stylora
    std::string scene;  // empty: the game's first scene
    std::string scriptPath;
    int autoplay = 0;  // whole games the bot plays; 0: no bot
    bool soak = false;  // the bot plays under seeded faults and checks each game
    std::string tracePath;
    std::string logLevel = "info";  // debug, info, warning or error: the console's and the log file's
    std::optional<float> maxSeconds;
    std::string screenshotPath;
    float screenshotAt = 0;
    std::vector<std::pair<std::string, int>> setInts;
    std::vector<std::pair<std::string, std::string>> setStrings;
    // Options of the simulated services (ad states, consent, ...), name=value as given.
    std::vector<std::pair<std::string, std::string>> serviceOptions;

    // `stylora prefs dump`
    bool prefsDump = false;
    // --analytics-validate: post the queued events to the collector's checking path and print its messages.
    bool analyticsValidate = false;
    // `stylora collector --port P --db FILE`: set when that is what runs
    std::optional<CollectorOptions> collector;
    // `stylora report FILE [--chart FILE.png] [--min-gap S]`: set when that is what runs
    std::optional<ReportOptions> report;
    // `stylora audit [--only NAME] [--shots DIR] [--larger-text]`: set when that is what runs
    std::optional<audit::AuditOptions> audit;
};

// The data folder when none is given: $XDG_DATA_HOME/stylora or ~/.local/share/stylora.
// A relative $XDG_DATA_HOME is ignored, as the XDG base directory rules say.
std::string DefaultDataDir();
// Where the log goes: $XDG_STATE_HOME/stylora or ~/.local/state/stylora (an absolute $XDG_STATE_HOME only).
std::string DefaultStateDir();
// The whole text as a decimal int ("12", "-3"); false for "12.9", "12abc",
// " 12", "0x10" or out of range.
bool ParseWholeNumber(const std::string& text, int& out);
// The same for a seed: 0 to 4294967295.
bool ParseWholeNumber(const std::string& text, unsigned& out);

// The longest stretch of game time an option or a script may ask for: one
// hour. Anything longer is a slip, and would keep a headless run going for ever.
constexpr float kLongestGameSeconds = 3600;
// The most games one --autoplay run plays (a soak of many runs is the way to more).
constexpr int kMostAutoplayGames = 100000;
// Decimal seconds from 0 to kLongestGameSeconds ("2", "0.5", "1e2"); false for
// "inf", "nan", "0x10", "3s", negatives and anything longer.
bool ParseSeconds(const std::string& text, float& out);

}  // namespace stylora::app
