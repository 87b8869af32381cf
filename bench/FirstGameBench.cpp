// The committed first-game script played headless in this process, as the
// runner plays it (settings in a fresh folder each time), with the disk cache
// warm (made by an earlier run) and empty. The counter "game_x" is game
// seconds per wall second, the game seconds read from the run's own trace (its
// last record); process start and library loading are not in it
// (scripts/bench.sh measures those).
//
//   build/default/FirstGameBench
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "app/Options.h"
#include "app/Runner.h"
#include "platform/Log.h"

namespace stylora {
namespace {

namespace fs = std::filesystem;

// The game seconds a run lasted: the time of its trace's last record.
double GameSeconds(const fs::path& trace) {
    std::ifstream in(trace);
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    const auto record = nlohmann::json::parse(last, nullptr, false);
    return record.is_object() ? record.value("t", 0.0) : 0.0;
}

void FirstGame(benchmark::State& state, bool warmCache) {
    Log::SetConsole(false);
    const fs::path root = fs::temp_directory_path() / ("stylora-firstgame-" + std::to_string(::getpid()));
    app::RunOptions o;
    o.headless = true;
    o.seed = 1;
    o.scriptPath = std::string(STYLORA_SOURCE_DIR) + "/tests/flows/first_game.script";
    o.cacheDir = (root / "cache").string();
    if (warmCache) {
        o.dataDir = (root / "warm-up").string();
        app::Run(o);
    }
    o.tracePath = (root / "trace.jsonl").string();
    double wall = 0, game = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(root / "data");
        if (!warmCache) fs::remove_all(root / "cache");
        o.dataDir = (root / "data").string();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        if (app::Run(o) != 0) state.SkipWithError("the script did not finish");
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        game += GameSeconds(o.tracePath);
        state.ResumeTiming();
    }
    state.counters["game_x"] = game / wall;
    state.counters["game_s"] = game / static_cast<double>(state.iterations());
    fs::remove_all(root);
}

BENCHMARK_CAPTURE(FirstGame, warm_cache, true)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(FirstGame, empty_cache, false)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace stylora

BENCHMARK_MAIN();
