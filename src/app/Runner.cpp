/*
 * Starts the game, drives its frame loop and turns the way a run ends into an exit code; it can
 * also print the settings store without starting the game. Run settles the data folder and checks
 * paths before it opens the store, builds the engine, and then adds scenes, frontend, services,
 * script and bot before the first scene loads. In each loop pass script, soak and bot act first,
 * and then the engine steps one frame. Locals are destroyed in reverse order of declaration, so
 * moving a declaration can leave a callback with a dead object.
 */
#include "app/Runner.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/AssetsFolder.h"
#include "app/Autoplay.h"
#include "app/Frontend.h"
#include "app/Script.h"
#include "app/Services.h"
#include "app/Soak.h"
#include "platform/Device.h"
#include "platform/DiskCache.h"
#include "platform/Engine.h"
#include "platform/HeapReturn.h"
#include "platform/Log.h"
#include "platform/TextEscape.h"
#include "platform/Trace.h"
#include "scenes/Scenes.h"

namespace stylora::app {
namespace {

// The game time of each headless frame, whatever the real time it takes, so a headless run's pace
// in game time does not depend on the machine.
constexpr float kStep = 1.f / 60.f;
constexpr float kHeadlessDefaultSeconds = 60;

// Turns the exception into a null pointer once the reason is on stderr; Run then only has to
// choose the exit code.
std::unique_ptr<SqlitePrefsBackend> OpenPrefs(const std::string& dataDir) {
    try {
        return SqlitePrefsBackend::Open(dataDir);
    } catch (const PrefsError& e) {
        std::cerr << "stylora: " << e.what() << "\n";
        return nullptr;
    }
}

// A seed of 0 means none was chosen, so the clock supplies one. Autoplay prints the result, at the
// start and on failure, so that a run's seed can be given again.
unsigned SeedFrom(const RunOptions& o) {
    if (o.seed != 0) return o.seed;
    return static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
}

std::string GameLine(const GameReport& g) {
    return "game " + std::to_string(g.number) + ": mode " + g.mode + ", result " + g.result + ", level " +
           std::to_string(g.level) + ", album " + std::to_string(g.album) + ", ads seen " + std::to_string(g.adsSeen);
}

void ReportScriptError(const RunOptions& o, const ScriptError& e) {
    std::cerr << "stylora: script " << o.scriptPath << ":" << e.line << ": " << e.message << "\n";
}

// Writing a trace or a picture over the settings file would lose every save.
bool OutputSparesTheSettings(const std::string& dataDir, const std::string& path, const char* what) {
    // An empty path means the option was not given, so there is nothing to check.
    if (path.empty() || !SqlitePrefsBackend::IsStoreFile(dataDir, path)) return true;
    std::cerr << "stylora: " << what << " " << QuotedInput(path) << " is the settings store of " << QuotedInput(dataDir)
              << "; writing there would lose every save. Choose another file.\n";
    return false;
}

// The --set-int and --set-string writes, before the first scene.
bool WriteStartSettings(const RunOptions& o, Prefs& prefs) {
    try {
        // The first write that throws ends both loops, and Run stops before a scene has loaded.
        for (auto& [key, value] : o.setInts) prefs.SetInt(key, value);
        for (auto& [key, value] : o.setStrings) prefs.SetString(key, value);
        return true;
    } catch (const PrefsError& e) {
        std::cerr << "stylora: --set-int/--set-string: " << e.what() << "\n";
        return false;
    }
}

// The bot's games without --data-dir: a fresh folder, so the demo never plays
// on the player's own save; removed when the run ends, whatever its end.
class ScratchDataDir {
public:
    ScratchDataDir() = default;
    // A copy would remove the same folder a second time, or while the other owner still uses it.
    ScratchDataDir(const ScratchDataDir&) = delete;
    ScratchDataDir& operator=(const ScratchDataDir&) = delete;
    ~ScratchDataDir() {
        // The error code overload keeps a failed removal from throwing out of a destructor. path_
        // stays empty unless Make succeeded, so a run on a folder of the player's choosing removes
        // nothing.
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    // Makes the folder; false (with the reason on stderr) when it cannot.
    bool Make() {
        std::string pattern = (std::filesystem::temp_directory_path() / "stylora-autoplay-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X characters, which is why pattern is a
        // modifiable string; after success it holds the real path.
        if (!::mkdtemp(pattern.data())) {
            std::cerr << "stylora: --autoplay: no fresh data folder in " << QuotedInput(pattern) << ": "
                      << std::strerror(errno) << "\n";
            return false;
        }
        path_ = pattern;
        return true;
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

constexpr size_t kLogFileBytes = 1024 * 1024;
constexpr size_t kLogFilesKept = 3;

// A name that is not listed, the empty one included, gives Info.
LogLevel LevelNamed(const std::string& name) {
    if (name == "debug") return LogLevel::Debug;
    if (name == "warning") return LogLevel::Warning;
    if (name == "error") return LogLevel::Error;
    return LogLevel::Info;
}

// The log goes to the console and to a rotating file in the state folder; a
// folder that cannot be written costs the file, not the run.
void StartLog(const std::string& level) {
    Log::SetLevel(LevelNamed(level));
    const std::filesystem::path folder = DefaultStateDir();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string error;
    // When the folder could not be made, SetFile is not tried and the reason comes from ec;
    // otherwise it comes from error.
    if (ec || !Log::SetFile(folder / "stylora.log", kLogFileBytes, kLogFilesKept, error))
        Log::Warn("no log file in {}: {}", folder.string(), ec ? ec.message() : error);
}

}  // namespace

// Start-up problems with paths, assets, settings or the first scene return kExitUsage. A scratch
// folder that cannot be made or a final screenshot that cannot be taken returns kExitFailure,
// while script and bot failures have codes of their own. The options are copied because autoplay
// fills in the data folder.
int Run(const RunOptions& given) {
    RunOptions o = given;
    StartLog(o.logLevel);
    KeepLargeBlocksApart();
    ScratchDataDir scratch;  // first, so it outlives the store opened in it
    // A bot given its own --data-dir plays there, and that folder is not removed.
    if (o.autoplay > 0 && o.dataDir.empty()) {
        if (!scratch.Make()) return kExitFailure;
        o.dataDir = scratch.path();
    }
    const std::string dataDir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
    // Both checks have to come before the trace or the screenshot is opened for writing, since by
    // then the store could already be overwritten.
    if (!OutputSparesTheSettings(dataDir, o.tracePath, "--trace") ||
        !OutputSparesTheSettings(dataDir, o.screenshotPath, "--screenshot"))
        return kExitUsage;
    const char* assetsFromEnvironment = std::getenv("STYLORA_ASSETS_DIR");
    const auto candidates = AssetsFolderCandidates(RunningBinary(), assetsFromEnvironment);
    const std::optional<std::filesystem::path> assets = FindAssetsFolder(candidates);
    if (!assets) {
        // A variable that is set but empty counts as not set for the wording of this message.
        std::cerr << NoAssetsFolderLine(candidates, assetsFromEnvironment && *assetsFromEnvironment) << "\n";
        return kExitUsage;
    }
    auto prefs = OpenPrefs(dataDir);
    if (!prefs) return kExitUsage;

    EngineOptions engineOptions;
    engineOptions.prefs = std::move(prefs);
    engineOptions.assetsDir = *assets;
    // One seed serves the engine, the soak's start-up choice, the soak itself and the bot, so a
    // single number describes them all.
    const unsigned seed = SeedFrom(o);
    engineOptions.seed = seed;
    if (std::string error; o.soak && !Soak::ChooseStartUp(seed, dataDir, o, error)) {
        std::cerr << "stylora: soak: " << error << "\n";
        return kExitUsage;
    }
    engineOptions.dataDir = dataDir;
    engineOptions.cacheDir = o.cacheDir.empty() ? DefaultCacheDir() : std::filesystem::path(o.cacheDir);
    std::unique_ptr<Script> script;  // before the engine: the engine's trace sink reads it to the end
    // The options are moved into the engine, so engineOptions must not be read after this; dataDir
    // and seed are kept as locals for later use.
    Engine engine(std::move(engineOptions));
    if (!o.tracePath.empty()) {
        try {
            engine.trace().OpenFile(o.tracePath);
        } catch (const std::exception& e) {
            std::cerr << "stylora: " << e.what() << "\n";
            return kExitUsage;
        }
    }
    if (!WriteStartSettings(o, engine.prefs())) return kExitUsage;
    RegisterScenes(engine, SceneOptions{o.testMode});
    auto frontend = Frontend::Start(engine, o.headless);
    // The simulated ads and consent wait for a click only when a window can give one.
    SimulatedServices services;
    if (std::string error; !services.Install(engine, o, frontend->windowed(), error)) {
        std::cerr << "stylora: " << error << "\n";
        return kExitUsage;
    }

    if (!o.scriptPath.empty()) {
        ScriptError error;
        // The services have to be installed by now, because the parser refuses a command that is
        // neither built in nor among theirs.
        script = Script::Load(o.scriptPath, services.ScriptCommands(), error);
        if (!script) {
            ReportScriptError(o, error);
            return kExitScript;
        }
        // This feeds the script the current screen, which its "until screen" command compares. The
        // sink holds a bare pointer, so the script must live as long as the engine can write
        // records.
        engine.trace().AddSink([s = script.get()](const Trace::Record& r) {
            if (r["kind"] == "screen") s->SetCurrentScreen(r.value("screen", ""));
        });
        // The path comes from the script and is known only when the command runs, so the settings
        // check made for the options is repeated here. The lambda refers to locals of Run and must
        // be called only while they live, as it is from the loop below.
        script->takeScreenshot = [&frontend, &dataDir](const std::string& path, std::string& error) {
            if (SqlitePrefsBackend::IsStoreFile(dataDir, path)) {
                error = QuotedInput(path) + " is the settings store; writing there would lose every save";
                return false;
            }
            return frontend->Screenshot(path, error);
        };
    }

    // Both go before the engine: they hold trace sinks of it.
    std::unique_ptr<Soak> soak;
    if (o.soak) soak = std::make_unique<Soak>(engine, services.ads(), seed);
    std::unique_ptr<Autoplay> bot;
    if (o.autoplay > 0) {
        bot = std::make_unique<Autoplay>(engine, o.autoplay, seed);
        std::cout << "autoplay: " << o.autoplay << " games, seed " << seed << (soak ? ", soak" : "")
                  << (scratch.path().empty() ? "" : ", on a fresh data folder " + dataDir + " (removed at the end)")
                  << std::endl;
        // Without a soak each game passes; with one, its Check decides and puts the reason in why.
        bot->afterGame = [&soak](const GameReport& g, std::string& why) {
            std::cout << GameLine(g) << std::endl;
            return !soak || soak->Check(g, why);
        };
    }

    std::string scene = o.scene.empty() ? std::string(kFirstScene) : o.scene;
    if (const StartScene* start = FindStartScene(scene); start && start->throughFirstScene) {
        Log::Info("{} needs the managers {} makes: starting there, it moves on to {}", scene, kFirstScene, scene);
        scene = kFirstScene;
    }
    try {
        engine.LoadSceneNow(scene);
    } catch (const std::exception& e) {
        std::cerr << "stylora: " << e.what() << "\n";
        return kExitUsage;
    }

    // Headless runs end on their own; a window runs until it is closed.
    const bool windowed = frontend->windowed();
    // A headless run wanted just for a picture ends with the picture; a script or an explicit time
    // limit takes over that decision.
    const bool shotEndsRun = !o.screenshotPath.empty() && !script && !o.maxSeconds && !windowed;
    // An explicit limit wins in each case. 1e9 seconds is over 31 years of game time, in effect no
    // limit; the default of 60 is left for a headless run with nothing else to end it.
    const float maxSeconds = o.maxSeconds.value_or(script || bot || windowed || shotEndsRun ? 1e9f : kHeadlessDefaultSeconds);
    if (!windowed && !o.maxSeconds && !script && !bot && !shotEndsRun)
        Log::Info("headless without a script: stopping after {} s", kHeadlessDefaultSeconds);
    bool shotPending = !o.screenshotPath.empty();
    // Steps of 1/60 do not add up exactly: with a limit of 1, sixty of them may reach 0.9999999.
    // The added millionth lifts that past 1, so no extra frame runs.
    while (engine.time().time + 1e-6 < maxSeconds) {
        if (windowed) {
            if (!frontend->HandleEvents()) break;
            // Skipping the rest of the pass leaves out the engine's step as well, so game time
            // stands still and a time limit comes no nearer.
            if (frontend->minimised()) continue;  // paused: the events wait for the window to come back
        }
        if (script) {
            ScriptError error;
            if (!script->Tick(engine, error)) {
                ReportScriptError(o, error);
                return kExitScript;
            }
            // A window stays open after the script's last command, and an explicit limit is still
            // run to its end. Otherwise the run stops here, without stepping another frame.
            if (script->finished() && !o.maxSeconds && !windowed) break;
        }
        if (soak) soak->Tick();
        if (bot) {
            // A false Tick is a failure and ends the run with its own code; finished is the good
            // end, and leads to kExitOk below.
            if (!bot->Tick()) {
                std::cerr << "stylora: autoplay (seed " << seed << "): " << bot->failure() << "\n";
                return kExitAutoplay;
            }
            if (bot->finished()) break;
        }
        engine.Step(windowed ? frontend->FrameSeconds() : kStep);
        if (windowed) frontend->Present();
        // Taken after the step, so the picture shows the first frame at or past the wanted time.
        // The flag is cleared first, which leaves a single attempt.
        if (shotPending && engine.time().time + 1e-6 >= o.screenshotAt) {
            shotPending = false;
            std::string error;
            if (!frontend->Screenshot(o.screenshotPath, error)) {
                std::cerr << "stylora: screenshot: " << error << "\n";
                return kExitFailure;
            }
            if (shotEndsRun) break;
        }
    }
    // Reached when the loop ends normally; the error returns inside it leave without this record.
    // A headless run has no window place or frame times to keep.
    if (windowed) {
        frontend->RememberWindowPlace();
        const FrameStats& frames = frontend->frameStats();
        Trace::Record worst = Trace::Record::array();
        for (size_t i = 0; i < frames.worstCount; ++i)
            worst.push_back({{"ms", frames.worst[i].seconds * 1000}, {"at", frames.worst[i].atGameSeconds}});
        // Times are kept in seconds and written in milliseconds: a frame of 0.025 becomes 25.
        engine.trace().Write("frames", {{"count", frames.frames},
                                        {"first_frame_unix", frames.firstFrameUnixSeconds},
                                        {"longest_ms", frames.longest().seconds * 1000},
                                        {"longest_at", frames.longest().atGameSeconds},
                                        {"worst", std::move(worst)}});
    }
    return kExitOk;
}

// The JSON goes to stdout and the remarks to stderr, so the output can be piped into a JSON reader
// even when some values had to be escaped.
int DumpPrefs(const RunOptions& o) {
    const std::string dataDir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
    try {
        // Only reads: a damaged file stays where it is, and the folder may be read-only.
        Prefs store(SqlitePrefsBackend::OpenForReading(dataDir));
        std::vector<std::string> escaped;
        std::cout << store.Dump(&escaped).dump() << "\n";
        for (const std::string& key : escaped)
            std::cerr << "stylora: " << QuotedInput(key) << " holds bytes that are not UTF-8 text; they are shown as \\xNN\n";
        return kExitOk;
    } catch (const PrefsError& e) {
        std::cerr << "stylora: " << e.what() << "\n";
        return kExitUsage;
    }
}

}  // namespace stylora::app
