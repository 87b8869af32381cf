// Heap allocations per frame of the real game once a screen has settled:
// the first duel's stage waiting for a pick, and the home screen. Each
// iteration steps the engine one frame (updates, routines, tweens, delayed
// calls), with argument 1 also drawing it at the window's size. The counter
// "allocs_per_frame" is the number to read: it must stay at 0, drawn or not;
// "copies_MB" is what the renderer keeps of sized pictures.
//
//   build/default/SteadyFrameBench
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "CountedAllocations.h"

#include "app/Options.h"
#include "app/Services.h"
#include "art/Art.h"
#include "core/PlayerPrefManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Sprite.h"
#include "platform/sdl/SdlRenderer.h"
#include "scenes/Scenes.h"

namespace stylora {
namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr float kSettleSeconds = 45;

// The game as the headless runner starts it, settings in memory, played for
// kSettleSeconds so that the screen is waiting for the player and the home
// girl has been through her idles (each new pose needs its sized copies once).
void SettledScreen(benchmark::State& state, bool returningPlayer, bool draw) {
    Log::SetConsole(false);
    const auto dataDir = std::filesystem::temp_directory_path() / ("stylora-bench-" + std::to_string(::getpid()));
    EngineOptions options;
    options.dataDir = dataDir;
    {
        Engine engine(std::move(options));
        app::SimulatedServices services;
        std::string error;
        if (!services.Install(engine, app::RunOptions{}, false, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        if (returningPlayer) engine.prefs().SetInt(PlayerPrefManager::First_Open, 1);
        art::InstallArt(engine);
        RegisterScenes(engine);
        sdl::SdlRenderer renderer(540, 960);
        if (draw) engine.SetRenderer(&renderer);
        engine.LoadSceneNow(std::string(kFirstScene));
        for (float t = 0; t < kSettleSeconds; t += kFrame) engine.Step(kFrame);
        // Headless frames outrun the worker that paints the screens' fixed
        // pictures during the loading bar; in the game it is done long before.
        while (engine.sprites().preparing()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            engine.Step(kFrame);
        }

        long long frames = 0;
        const long long before = g_allocations.load();
        for (auto _ : state) {
            engine.Step(kFrame);
            ++frames;
        }
        state.counters["allocs_per_frame"] =
            static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames ? frames : 1);
        if (draw) state.counters["copies_MB"] = static_cast<double>(renderer.copiesBytes()) / (1 << 20);
    }
    std::filesystem::remove_all(dataDir);
}

// range(0): 1 draws every frame at the window's size, 0 only steps the game.
void StageWaitingForAPick(benchmark::State& state) { SettledScreen(state, false, state.range(0) != 0); }
void HomeScreen(benchmark::State& state) { SettledScreen(state, true, state.range(0) != 0); }
BENCHMARK(StageWaitingForAPick)->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(HomeScreen)->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace stylora

BENCHMARK_MAIN();
