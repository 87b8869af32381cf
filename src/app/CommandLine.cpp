/*
 * Turns the command line into a ParseResult: either filled RunOptions with ok set, or a message to
 * print with an exit code. The options are first declared on a CLI11 app, bound to the result or
 * to local strings; then one try block parses and runs the checks CLI11 is not given, so both
 * kinds of error end in the same handler. Subcommand settings are collected in locals and handed
 * over only when that subcommand was used. The helpers above the parser check values and build the
 * texts for help and errors.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/TextEscape.h"
#include "platform/Version.h"
#include "scenes/Scenes.h"

namespace stylora::app {
namespace {

// Serves both the --version flag and the message of the caught version request, so the two agree.
// An empty build type is spelled out rather than leaving a gap in the brackets.
std::string VersionLine() {
    const std::string buildType = STYLORA_BUILD_TYPE;
    return std::string("Stylora ") + kProgramVersion + " (" + (buildType.empty() ? "no build type" : buildType) + " build)";
}

// Splits at the first equals sign, so a value may hold more of them: "a=b=c" gives key "a" and
// value "b=c".
std::pair<std::string, std::string> SplitAssignment(const std::string& text, const char* option) {
    auto eq = text.find('=');
    // An empty key ("=5") is refused, while an empty value ("name=") passes as an empty string.
    if (eq == std::string::npos || eq == 0)
        throw CLI::ValidationError(option, "expected KEY=VALUE, got " + QuotedInput(text));
    return {text.substr(0, eq), text.substr(eq + 1)};
}

// Takes the option as raw text, so a bad number is reported with the allowed range and the
// option's own name. The throw must happen inside the parser's try block to become a usage error.
float SecondsOption(const std::string& text, const char* option) {
    float seconds = 0;
    if (!ParseSeconds(text, seconds))
        throw CLI::ValidationError(option, QuotedInput(text) + " is not a number of seconds from 0 to " +
                                               std::to_string(static_cast<int>(kLongestGameSeconds)));
    return seconds;
}

// Follows the CLI11 validator convention: an empty return accepts the value, anything else is the
// error text.
std::string NotEmpty(const std::string& folder) {
    return folder.empty() ? "an empty name is not a folder" : "";
}

// CLI11 quotes arguments as they came; a long or unprintable one is shortened
// and escaped the way the game's own messages quote outside text. One pass
// over CLI11's message, so text already escaped is never looked at again.
std::string Shortened(const std::string& message, int argc, char** argv) {
    std::vector<std::pair<std::string, std::string>> swaps;  // argument, how it is shown
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        const std::string quoted = QuotedInput(arg);
        // Arguments that quoting leaves unchanged need no swap. An empty one must be skipped: it
        // would match at every position and move the scan forward by nothing, so the loop below
        // would never end.
        if (arg.empty() || quoted == "\"" + arg + "\"") continue;
        // The outer quotes are cut off because the message has its own punctuation around the
        // argument.
        swaps.emplace_back(std::move(arg), quoted.substr(1, quoted.size() - 2));
    }
    // The longest argument first, so one that holds another is shown whole.
    std::sort(swaps.begin(), swaps.end(), [](auto& a, auto& b) { return a.first.size() > b.first.size(); });
    std::string out;
    for (size_t at = 0; at < message.size();) {
        // The first match wins, which is why the sorted order matters. Text put into the output is
        // not scanned again, since only the position in the message moves.
        auto swap = std::find_if(swaps.begin(), swaps.end(),
                                 [&](auto& s) { return message.compare(at, s.first.size(), s.first) == 0; });
        if (swap == swaps.end()) {
            out += message[at++];
        } else {
            out += swap->second;
            at += swap->first.size();
        }
    }
    return out;
}

std::string SceneList() {
    std::string names;
    for (const StartScene& scene : StartScenes()) names += (names.empty() ? "" : ", ") + std::string(scene.name);
    return names;
}

std::string ScenesHelp() {
    std::string text = "Scenes (--scene NAME):";
    // Descriptions line up in one column: a 4-letter name gets 8 spaces, an 11-letter one gets 1.
    // Capping the length at 11 keeps at least one space after longer names and stops the unsigned
    // subtraction from wrapping.
    for (const StartScene& scene : StartScenes())
        text += "\n  " + std::string(scene.name) + std::string(12 - std::min<size_t>(scene.name.size(), 11), ' ') +
                std::string(scene.about);
    return text;
}

}  // namespace

// CLI11 keeps references to the bound variables and fills them during parse, so every local bound
// here has to live until then.
ParseResult ParseCommandLine(int argc, char** argv) {
    ParseResult result;
    RunOptions& o = result.options;
    CLI::App app{"Stylora: a dress-up duel game"};
    app.set_version_flag("--version", VersionLine(), "Print the version and the build type");
    std::vector<std::string> setInts, setStrings;
    std::vector<std::string> ads, nativePrefs;
    std::string consent, remoteConfig, seed, maxSeconds, shotAt;
    CollectorOptions collectorOptions;
    ReportOptions reportOptions;
    audit::AuditOptions auditOptions;

    app.add_flag("--headless", o.headless, "Run without a window, at fixed 60 Hz steps as fast as possible");
    app.add_flag("--test-mode", o.testMode, "Developer switch: skip interstitials, grant rewarded unlocks at once");
    app.add_flag("--offline", o.offline, "The device reports no internet");
    // The option's handle is kept so that its count can tell a given seed from an absent one; when
    // absent, the default in RunOptions stays.
    auto* seedOption = app.add_option("--seed", seed, "Seed of the random source (a whole number, 0: from the clock)");
    app.add_option("--data-dir", o.dataDir, "Folder of the settings store (default: $XDG_DATA_HOME/stylora)")
        ->check(NotEmpty);
    app.add_option("--log-level", o.logLevel,
                   "Least level shown and written to the log, $XDG_STATE_HOME/stylora/stylora.log (default: info)")
        ->check(CLI::IsMember({"debug", "info", "warning", "error"}));
    app.add_option("--cache-dir", o.cacheDir, "Folder of the made pictures and sounds kept between runs")
        ->check(NotEmpty);
    app.add_option("--scene", o.scene, "Scene to start in (default: the game's first scene; listed below)")
        ->check(CLI::Validator(
            [](std::string& name) {
                return FindStartScene(name) ? std::string()
                                            : "no scene named " + QuotedInput(name) + " (" + SceneList() + ")";
            },
            "SCENE"));
    app.footer(ScenesHelp());
    app.add_option("--script", o.scriptPath, "Scripted input, one command a line")->check(CLI::ExistingFile);
    // Excluding by name looks the option up at once, so --script has to be declared before this
    // line. The same holds for --autoplay and the --soak flag that needs it.
    app.add_option("--autoplay", o.autoplay, "A bot plays this many whole games, one line each")
        ->check(CLI::Range(1, kMostAutoplayGames))
        ->excludes("--script");
    app.add_flag("--soak", o.soak, "With --autoplay: seeded outside faults, and checks after every game")
        ->needs("--autoplay");
    app.add_option("--trace", o.tracePath, "Write the trace as JSON Lines to this file");
    auto* maxOption =
        app.add_option("--max-seconds", maxSeconds, "Stop after this many seconds of game time (at most 3600)");
    auto* shot = app.add_option("--screenshot", o.screenshotPath, "Write a PNG of the screen");
    auto* atOption = app.add_option("--at", shotAt, "Game second of --screenshot (at most 3600)")->needs(shot);
    // A repeated option adds to the list, so several keys can be set in one run, kept in the order
    // given.
    app.add_option("--set-int", setInts, "KEY=V written to the settings store before the first scene");
    app.add_option("--set-string", setStrings, "KEY=V written to the settings store before the first scene");
    app.add_option("--ad", ads, "Simulated ads: FORMAT=STATE");
    app.add_option("--consent", consent, "Simulated consent answer")
        ->check(CLI::IsMember({"accept", "decline", "update-error", "form-error"}));
    app.add_option("--native-pref", nativePrefs, "KEY=VALUE in the device's native preferences");
    app.add_option("--remote-config", remoteConfig, "Remote values from a JSON file or an https URL (plain http on the loopback only)");

    auto* prefs = app.add_subcommand("prefs", "Inspect the settings store");
    auto* dump = prefs->add_subcommand("dump", "Print the settings store as one JSON object");
    // Bound to the same field as the main --data-dir, so the folder can be named before or after
    // the subcommand.
    dump->add_option("--data-dir", o.dataDir, "Folder of the settings store")->check(NotEmpty);
    prefs->require_subcommand(1);
    app.add_flag("--analytics-validate", o.analyticsValidate,
                 "Post the queued analytics events to the collector's checking path and print what it says");
    auto* collector = app.add_subcommand("collector", "Run a local analytics collector (for tests and trying it out)");
    // Required only once the collector subcommand is used; a plain game run is not asked for it.
    collector->add_option("--port", collectorOptions.port, "Port on 127.0.0.1")->required()->check(CLI::Range(1, 65535));
    collector->add_option("--db", collectorOptions.db, "SQLite file to keep what it receives")->required()->check(NotEmpty);
    auto* report = app.add_subcommand("report", "Sessions, ads and revenue from a trace, the event queue or a collector's file");
    report->add_option("file", reportOptions.input, "trace (.jsonl), analytics.sqlite or a collector's database")
        ->required()
        ->check(CLI::ExistingFile);
    report->add_option("--chart", reportOptions.chart, "Also draw ads over play time into this PNG");
    report->add_option("--min-gap", reportOptions.minAdGapSeconds, "Least seconds between full-screen ads before the lint speaks")
        ->check(CLI::Range(0.0, 86400.0));

    auto* audit = app.add_subcommand("audit", "Play every screen and popup headless and check what the player sees");
    audit->add_option("--only", auditOptions.only, "Only the visits whose name holds this text");
    audit->add_flag("--larger-text", auditOptions.largerText, "Every visit with the comfort option larger text on");
    audit->add_option("--shots", auditOptions.shotsDir, "Write each checked frame there (NAME.png) with its objects (NAME.txt)")
        ->check(CLI::ExistingDirectory);

    try {
        app.parse(argc, argv);
        if (seedOption->count() && !ParseWholeNumber(seed, o.seed))
            throw CLI::ValidationError("--seed", QuotedInput(seed) + " is not a whole number from 0 to 4294967295");
        if (maxOption->count()) o.maxSeconds = SecondsOption(maxSeconds, "--max-seconds");
        if (atOption->count()) o.screenshotAt = SecondsOption(shotAt, "--at");
        // Compared only after both texts became numbers. With --max-seconds 10, --at 12 is
        // refused, while --at 10 passes.
        if (o.maxSeconds && !o.screenshotPath.empty() && o.screenshotAt > *o.maxSeconds)
            throw CLI::ValidationError("--at", "the run ends at --max-seconds " + maxSeconds +
                                                   ", before the screenshot at " + shotAt);
        for (auto& s : setInts) {
            auto [key, value] = SplitAssignment(s, "--set-int");
            int v = 0;
            if (!ParseWholeNumber(value, v))
                throw CLI::ValidationError("--set-int", QuotedInput(value) + " is not a whole number from " +
                                                            "-2147483648 to 2147483647");
            o.setInts.emplace_back(key, v);
        }
        for (auto& s : setStrings) o.setStrings.push_back(SplitAssignment(s, "--set-string"));
        // These settings travel as name and text pairs, ads first, then native preferences, each
        // in command-line order. Consent and remote config add at most one pair each, and an empty
        // text counts as not given.
        for (auto& s : ads) o.serviceOptions.emplace_back("ad", s);
        for (auto& s : nativePrefs) o.serviceOptions.emplace_back("native-pref", s);
        if (!consent.empty()) o.serviceOptions.emplace_back("consent", consent);
        if (!remoteConfig.empty()) o.serviceOptions.emplace_back("remote-config", remoteConfig);
    } catch (const CLI::CallForHelp&) {
        // Help and version requests are thrown as kinds of ParseError, so they must be caught
        // before the general handler, which would report them as usage errors with code 2.
        result.message = app.help();
        return result;
    } catch (const CLI::CallForVersion&) {
        result.message = VersionLine();
        return result;
    } catch (const CLI::ParseError& e) {
        result.exitCode = 2;
        result.message = Shortened(e.what(), argc, argv) + "\nRun with --help for the options.";
        return result;
    }
    // True only for the full "prefs dump", as it asks the inner subcommand rather than its parent.
    o.prefsDump = dump->parsed();
    if (collector->parsed()) o.collector = std::move(collectorOptions);
    if (report->parsed()) o.report = std::move(reportOptions);
    if (audit->parsed()) o.audit = std::move(auditOptions);
    // Set last, so every early return above leaves ok at its default and the caller has a message
    // to show instead.
    result.ok = true;
    return result;
}

}  // namespace stylora::app
