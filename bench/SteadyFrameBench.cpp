// Heap allocations per frame of the real game once a screen has settled:
// the first duel's stage waiting for a pick, the home screen, the topic
// choice, the reward screen, and the live show's busiest second (a scoring round with both count-ups and bars, the
// comment rows moving, the counters, two dancers and the hearts). Each
// iteration steps the engine one frame (updates, routines, tweens, delayed
// calls), with a first argument of 1 also drawing it, at the window's size or
// at 1080 x 1920. The counter "allocs_per_frame" is the number to read: every
// malloc, calloc and realloc of the process (SDL's and the other libraries'
// too), which must stay at 0, drawn or not; "copies_MB" is what the renderer
// keeps of sized pictures.
//
//   build/default/SteadyFrameBench
#include <chrono>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "counter/MallocCounter.h"

#include "art/Art.h"
#include "core/GameManager.h"
#include "core/PlayerPrefManager.h"
#include "core/PopupInit.h"
#include "core/PopupManager.h"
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
enum class Screen { Stage, Home, LiveShow, TopicChoice, Reward };
// The show's second round begins 9 s in, a frame before the comment rows take
// their third step: the second that follows has both count-ups, both bars, the
// rows' moves, the counters and the dancers at once.
constexpr float kShowBusySeconds = 9.05f;
// The topic choice and the reward screen have run their entrances by then.
constexpr float kSettleScreenSeconds = 6;

void SettledScreen(benchmark::State& state, Screen screen, bool draw, int height) {
    if (counter::MallocCalls() < 0) {
        state.SkipWithError("the malloc counter is not in front of the allocator");
        return;
    }
    const bool returningPlayer = screen != Screen::Stage;
    bench::BenchGame game("bench");
    if (!game.error().empty()) {
        state.SkipWithError(game.error().c_str());
        return;
    }
    Engine& engine = game.engine();
    if (returningPlayer) engine.prefs().SetInt(PlayerPrefManager::First_Open, 1);
    art::InstallArt(engine);
    RegisterScenes(engine);
    sdl::SdlRenderer renderer(height * 9 / 16, height);
    if (draw) engine.SetRenderer(&renderer);
    engine.LoadSceneNow(std::string(kFirstScene));
    for (float t = 0; t < kSettleSeconds; t += kFrame) engine.Step(kFrame);
    // Headless frames outrun the worker that paints the screens' fixed
    // pictures during the loading bar; in the game it is done long before.
    while (engine.sprites().preparing()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine.Step(kFrame);
    }
    if (screen == Screen::TopicChoice) {
        // Home's duel button: the topic roulette, spun and settled on its pick.
        GameManager::Instance()->Show(UIScreen::UIPK);
        for (float t = 0; t < kSettleScreenSeconds; t += kFrame) engine.Step(kFrame);
    }
    if (screen == Screen::LiveShow || screen == Screen::Reward) {
        // From home into a main duel's stage, the look-set suggestion it opens closed
        // as a player closes it, then into its show: only the show is left on screen.
        GameManager::Instance()->session.modeCur = ModePlay::MainMode;
        GameManager::Instance()->session.amountRight = 4;
        GameManager::Instance()->Show(UIScreen::UIWearClothesMain);
        for (float t = 0; t < 1.6f; t += kFrame) engine.Step(kFrame);
        if (SceneObject* popup = PopupManager::Instance()->FindPopup(PopupType::PopupSkinSuggest))
            popup->GetComponent<PopupInit>()->ExitDialog();
        for (float t = 0; t < 0.4f; t += kFrame) engine.Step(kFrame);
        if (screen == Screen::Reward) {
            // The reward screen a main duel's show leads to, its piece shown and its buttons in.
            GameManager::Instance()->Show(UIScreen::UIWinReward);
            for (float t = 0; t < kSettleScreenSeconds; t += kFrame) engine.Step(kFrame);
        } else {
            GameManager::Instance()->Show(UIScreen::UIPKLiveMain);
            for (float t = 0; t < kShowBusySeconds; t += kFrame) engine.Step(kFrame);
        }
    }

    long long frames = 0;
    const long long before = counter::MallocCalls();
    for (auto _ : state) {
        engine.Step(kFrame);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(counter::MallocCalls() - before) / static_cast<double>(frames ? frames : 1);
    if (draw) state.counters["copies_MB"] = static_cast<double>(renderer.copiesBytes()) / (1 << 20);
}

// range(0): 1 draws every frame, 0 only steps the game; range(1): the window's
// height (960: the default window, 1920: the canvas's own size).
void StageWaitingForAPick(benchmark::State& state) {
    SettledScreen(state, Screen::Stage, state.range(0) != 0, static_cast<int>(state.range(1)));
}
void HomeScreen(benchmark::State& state) { SettledScreen(state, Screen::Home, state.range(0) != 0, static_cast<int>(state.range(1))); }
void LiveShowBusiestSecond(benchmark::State& state) {
    SettledScreen(state, Screen::LiveShow, state.range(0) != 0, static_cast<int>(state.range(1)));
}
void TopicChoice(benchmark::State& state) { SettledScreen(state, Screen::TopicChoice, true, static_cast<int>(state.range(1))); }
void RewardScreen(benchmark::State& state) { SettledScreen(state, Screen::Reward, true, static_cast<int>(state.range(1))); }
BENCHMARK(StageWaitingForAPick)->Args({0, 960})->Args({1, 960})->Args({1, 1920})->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(HomeScreen)->Args({0, 960})->Args({1, 960})->Args({1, 1920})->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(LiveShowBusiestSecond)->Args({0, 960})->Args({1, 960})->Args({1, 1920})->Iterations(60)->Unit(benchmark::kMillisecond);
BENCHMARK(TopicChoice)->Args({1, 960})->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(RewardScreen)->Args({1, 960})->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace stylora

BENCHMARK_MAIN();
