/*
 * Plays scripted visits one after another, each in an engine of its own, and checks the frames
 * their scripts ask for. Play sets up settings, scenes, renderer and services, adds its own script
 * commands and then alternates script ticks with fixed time steps. The audit command captures the
 * shown frame, runs the rules over it and prints what they find; findings do not stop a visit,
 * while a failed command or a time limit does. RunAudit adds up the totals and turns them into the
 * exit code.
 */
#include "app/audit/Audit.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

#include "app/Frontend.h"
#include "app/Options.h"
#include "app/Script.h"
#include "app/Services.h"
#include "app/Taps.h"
#include "app/audit/AdRules.h"
#include "app/audit/AuditScene.h"
#include "app/audit/PopupRules.h"
#include "app/audit/TapRules.h"
#include "app/audit/TextRules.h"
#include "app/audit/Visits.h"
#include "platform/DiskCache.h"
#include "platform/Engine.h"
#include "platform/FieldTargets.h"
#include "platform/Prefs.h"
#include "platform/Trace.h"
#include "platform/sdl/SdlRenderer.h"
#include "scenes/Scenes.h"

namespace stylora::app::audit {
namespace {

constexpr float kStep = 1.f / 60.f;
constexpr float kLongestVisit = 1800;  // game seconds
constexpr double kPickDelay = 0.8;     // an item button shown this long has finished coming in
constexpr double kLongestStage = 120;

struct Totals {
    int screens = 0, popups = 0, objects = 0, findings = 0;
};

// A data folder of its own for one visit (the photo step writes there), removed after.
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder() {
        // mkdtemp writes the chosen name over the X's, so it needs this writable string. When it
        // fails, path stays empty and the visit runs with an empty data folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "stylora-audit-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~ScratchFolder() {
        // The error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

Findings CheckFrame(const AuditScene& scene, const std::string& name) {
    Findings all;
    std::set<std::string> seen;  // the same line for each card of a list is one finding
    // The rules share one signature, which lets this list hold them; their order is the order of
    // the printed lines.
    for (auto rule : {CheckTextFits, CheckContrast, CheckTapTargets, CheckOverlaps, CheckPopupsOnTop, CheckWinLabels,
                      CheckAdsCoverNoControl})
        for (Finding& f : rule(scene, name))
            if (seen.insert(Line(f)).second) all.push_back(std::move(f));
    return all;
}

int ObjectsChecked(const AuditScene& scene) {
    int n = 0;
    for (const auto& item : scene.items) n += item.visible;
    return n;
}

// The checked frame's picture and its objects, for whoever mends a finding.
void WriteShot(const AuditScene& scene, sdl::SdlRenderer& renderer, const std::string& folder, const std::string& name) {
    const std::filesystem::path base = std::filesystem::path(folder) / name;
    std::string error;
    // The picture is whatever the renderer drew last, which after Capture is the full frame with
    // its texts.
    if (!renderer.SavePng(base.string() + ".png", error)) std::cerr << "stylora: audit: " << error << "\n";
    std::ofstream objects(base.string() + ".txt");
    for (const auto& item : scene.items) {
        if (!item.visible) continue;
        const Rect r = item.bounds;
        objects << PathOf(item.drawn.object) << "  " << static_cast<int>(r.x) << "," << static_cast<int>(r.y) << " "
                << static_cast<int>(r.w) << "x" << static_cast<int>(r.h) << (item.tappable ? "  tap" : "") << "\n";
    }
}

// Plays one visit; false with the reason when its script failed.
bool Play(const Visit& visit, const AuditOptions& options, Totals& totals, std::string& why) {
    // Locals are destroyed in reverse, so the engine is gone before its data folder is removed.
    ScratchFolder folder;
    EngineOptions engineOptions;
    engineOptions.prefs = std::make_unique<MemoryPrefsBackend>();
    engineOptions.seed = visit.seed;
    engineOptions.dataDir = folder.path;
    engineOptions.cacheDir = DefaultCacheDir();
    std::unique_ptr<Script> script;  // before the engine: a trace sink reads it
    Engine engine(std::move(engineOptions));
    // The visit's settings go in before scenes and services are set up, so their first reads
    // already find them.
    for (auto& [key, value] : visit.ints) engine.prefs().SetInt(key, value);
    for (auto& [key, value] : visit.strings) engine.prefs().SetString(key, value);
    RegisterScenes(engine, SceneOptions{});
    auto frontend = Frontend::Start(engine, true);
    auto* renderer = dynamic_cast<sdl::SdlRenderer*>(engine.renderer());
    if (!renderer) {
        why = "nothing can be drawn on this machine";
        return false;
    }
    RunOptions serviceOptions;
    serviceOptions.serviceOptions = visit.services;
    SimulatedServices services;
    if (!services.Install(engine, serviceOptions, visit.player, why)) return false;

    auto commands = services.ScriptCommands();
    commands["audit"] = [&](Script::Context& c) {
        if (c.command.args.size() != 1) {
            c.error = "audit takes the name of what shows";
            return false;
        }
        const std::string& name = c.command.args[0];
        // A frame with an open popup counts as a popup, else as a screen.
        AuditScene scene = AuditScene::Capture(c.engine, *renderer);
        (scene.popups.empty() ? totals.screens : totals.popups) += 1;
        totals.objects += ObjectsChecked(scene);
        for (const Finding& f : CheckFrame(scene, name)) {
            std::cout << Line(f) << "\n";
            ++totals.findings;
        }
        if (!options.shotsDir.empty()) WriteShot(scene, *renderer, options.shotsDir, name);
        return true;
    };
    // `pick-until-show [left|right]`: taps that item of the stage whenever it has shown for a moment, until a
    // show starts (a pick locked behind a video takes a second tap once the video is watched).
    double shownSince = -1;
    // The script pointer is captured by reference: it is empty here and filled by Parse before a
    // handler can run.
    commands["pick-until-show"] = [&](Script::Context& c) {
        if (script->currentScreen().starts_with("UIPKLive")) return true;
        std::string ignored;
        const std::string field = !c.command.args.empty() && c.command.args[0] == "right" ? "UIPKCloseStage.btnRight"
                                                                                          : "UIPKCloseStage.btnLeft";
        SceneObject* left = ResolveField(c.engine, field, ignored);
        const double now = c.engine.time().time;
        // The item must stay shown for 0.8 seconds before a tap: shown from 10.0, it is tapped at
        // the first frame from 10.8 on. A successful tap falls through to the last branch, which
        // restarts the wait, so an item still there is tapped again later. A missing or hidden
        // item also restarts it.
        if (!left || !c.engine.input().Shown(left)) shownSince = -1;
        else if (shownSince < 0) shownSince = now;
        else if (now - shownSince >= kPickDelay && !TapTraced(c.engine, left, field, c.error)) return false;
        else if (now - shownSince >= kPickDelay) shownSince = -1;
        // This limit runs on game time; a paused game is caught by the step count in the loop
        // below.
        if (now - c.startedAt > kLongestStage) {
            c.error = "no show after " + std::to_string(static_cast<int>(kLongestStage)) + " s of picks";
            return false;
        }
        c.done = false;
        return true;
    };
    ScriptError error;
    script = Script::Parse(visit.script, commands, error);
    if (!script) {
        why = "line " + std::to_string(error.line) + ": " + error.message;
        return false;
    }
    // Added before the first scene loads, so that scene's screen record is seen too.
    engine.trace().AddSink([s = script.get()](const Trace::Record& r) {
        if (r["kind"] == "screen") s->SetCurrentScreen(r.value("screen", ""));
    });
    engine.LoadSceneNow(kFirstScene);
    // Counted in steps, not game time: a paused game (its time scale at 0) moves no game time.
    for (int step = 0; !script->finished(); ++step) {
        // At 60 steps a second the limit is reached after about 108000 steps.
        if (step * kStep > kLongestVisit) {
            why = "still playing after " + std::to_string(static_cast<int>(kLongestVisit)) + " s";
            return false;
        }
        if (!script->Tick(engine, error)) {
            why = "line " + std::to_string(error.line) + ": " + error.message;
            if (!options.shotsDir.empty())
                WriteShot(AuditScene::Capture(engine, *renderer), *renderer, options.shotsDir, visit.name + "-stopped");
            return false;
        }
        if (script->finished()) break;
        engine.Step(kStep);
    }
    return true;
}

}  // namespace

// A visit that fails does not keep the others from being played, and its earlier findings still
// count. Findings and the summary go to standard output, progress and failures to standard error.
int RunAudit(const AuditOptions& options) {
    Totals totals;
    int visits = 0;
    bool failed = false;
    for (const Visit& visit : Visits()) {
        if (!options.only.empty() && visit.name.find(options.only) == std::string::npos) continue;
        ++visits;
        std::cerr << "audit: " << visit.name << "\n";
        std::string why;
        if (!Play(visit, options, totals, why)) {
            std::cerr << "stylora: audit: visit " << visit.name << ": " << why << "\n";
            failed = true;
        }
    }
    // A filter that matches nothing is an error, so a mistyped name does not look like a run
    // without findings.
    if (visits == 0) {
        std::cerr << "stylora: audit: no visit's name holds \"" << options.only << "\"\n";
        return 2;
    }
    std::cout << "audit: " << visits << " visits, " << totals.screens << " screens, " << totals.popups << " popups, "
              << totals.objects << " objects checked, " << totals.findings << " findings\n";
    // A failed visit outranks findings: the result is 2 even when some were printed.
    if (failed) return 2;
    return totals.findings > 0 ? 1 : 0;
}

}  // namespace stylora::app::audit
