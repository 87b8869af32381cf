// The album popup with 0, 1 000, 10 000 and 100 000 saved looks, in the real
// game drawn at the window's size (540 x 960): opening it (the popup's build
// and its first drawn frame; "open_ms" the first time, when its pictures are
// painted, "reopen_ms" the second), then a frame of scrolling (40 canvas units
// a frame, drawn), and the heap the open popup holds ("heap_MB", which should
// not grow with the album; with the pictures of its first cards that home
// paints ahead and keeps for it).
//
//   build/default/AlbumBench
#include <malloc.h>

#include <chrono>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "BenchGame.h"

#include "art/Art.h"
#include "core/DataManager.h"
#include "core/PlayerPrefManager.h"
#include "core/PopupInit.h"
#include "core/PopupManager.h"
#include "home/AlbumPicturesAhead.h"
#include "home/PopupAlbum.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Sprite.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/ScrollView.h"
#include "scenes/Scenes.h"

namespace stylora {
namespace {

constexpr float kFrame = 1.f / 60.f;

PlayerData WithAlbum(int entries) {
    PlayerData data;
    data.skins = {"Beach3/Hair", "Beach3/Shirt", "Beach3/Skirts", "Beach3/Shoes", "Beach3/Hat", "Beach3/Face"};
    for (int i = 0; i < entries; ++i) {
        const std::string look = "Party" + std::to_string(i % 6 + 1);
        data.ListPlayerSkins.push_back({i % 4 + 1, {look + "/Hair", look + "/Shirt", look + "/Skirts", look + "/Shoes", look + "/Hat", look + "/Face"}});
    }
    return data;
}

double HeapMB() { return static_cast<double>(mallinfo2().uordblks) / (1 << 20); }

void Album(benchmark::State& state) {
    bench::BenchGame game("album");
    if (!game.error().empty()) {
        state.SkipWithError(game.error().c_str());
        return;
    }
    Engine& engine = game.engine();
    Prefs& prefs = engine.prefs();
    prefs.SetInt(PlayerPrefManager::First_Open, 1);
    for (const IntKey& done : {PlayerPrefManager::TutPK, PlayerPrefManager::TutDance, PlayerPrefManager::TutBubble}) prefs.SetInt(done, 1);
    prefs.SetString(PlayerPrefManager::PlayerData, WithAlbum(static_cast<int>(state.range(0))).ToJson());
    art::InstallArt(engine);
    RegisterScenes(engine);
    sdl::SdlRenderer renderer(540, 960);
    engine.SetRenderer(&renderer);
    engine.LoadSceneNow(std::string(kFirstScene));
    for (float t = 0; t < 10; t += kFrame) engine.Step(kFrame);
    while (engine.sprites().preparing()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine.Step(kFrame);
    }
    const double heapBefore = HeapMB();
    auto open = [&] {
        const auto start = std::chrono::steady_clock::now();
        PopupManager::Instance()->SpawnPopup(PopupType::PopupAlbum);
        engine.Step(kFrame);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        for (float t = 0; t < 1; t += kFrame) engine.Step(kFrame);  // the popup's entrance
        return ms;
    };
    const auto* ahead = engine.FindPath("Canvas/UIHome")->GetComponent<AlbumPicturesAhead>();
    const double heldMB = static_cast<double>(ahead->held().bytes()) / (1 << 20);
    state.counters["open_ms"] = open();
    state.counters["heap_MB"] = HeapMB() - heapBefore + heldMB;
    PopupManager::Instance()->FindPopup(PopupType::PopupAlbum)->GetComponent<PopupInit>()->ExitDialog();
    for (float t = 0; t < 1; t += kFrame) engine.Step(kFrame);
    state.counters["reopen_ms"] = open();
    PopupAlbum* album = PopupAlbum::Instance();
    float offset = 0;
    for (auto _ : state) {
        offset += 40;
        if (album && album->scroll) {
            if (offset > album->scroll->maxOffset()) offset = 0;
            album->scroll->ScrollTo(offset);
        }
        engine.Step(kFrame);
    }
    state.counters["cards"] = album ? album->cardCount() : 0;
}

BENCHMARK(Album)->Arg(0)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace stylora

BENCHMARK_MAIN();
