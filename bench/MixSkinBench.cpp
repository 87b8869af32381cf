// Heap allocations of a skin rebuild (CombinedSkinCustom::MixSkin) once the
// merged skin exists, and of a skeleton's per-frame pose update. Both must be 0.
//
//   build/default/MixSkinBench
//
// The counters "allocs_per_rebuild" and "allocs_per_frame" are the numbers to read.

#include <benchmark/benchmark.h>

#include "CountedAllocations.h"

#include "characters/CombinedSkinCustom.h"
#include "content/SkeletonLibrary.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/skeleton/SkeletonRenderer.h"
#include "scenes/CharacterBuilders.h"

namespace stylora {
namespace {

// A dressed girl on a fresh engine, her merged skin built once.
struct Girl {
    Girl() {
        Log::SetConsole(false);
        SceneObject* o = engine.CreateObject("Girl", nullptr, false);
        actors::AddGirl(engine, o, false, actors::DefaultLook("Bar1"));
        o->SetActive(true);
        combiner = o->GetComponent<CombinedSkinCustom>();
        skeleton = o->GetComponent<SkeletonRenderer>();
        const long long before = g_allocations.load();
        combiner->MixSkin();  // the first build makes the merged skin: the counter must see that
        firstBuildAllocations = g_allocations.load() - before;
    }
    long long firstBuildAllocations = 0;
    Engine engine;
    CombinedSkinCustom* combiner = nullptr;
    SkeletonRenderer* skeleton = nullptr;
};

void BM_MixSkinRebuild(benchmark::State& state) {
    Girl girl;
    // Two looks the rebuilds alternate between, written before timing so that
    // only the rebuild itself is counted.
    const auto a = actors::DefaultLook("Party6");
    const auto b = actors::DefaultLook("Cosplay6");
    long long allocations = 0, rebuilds = 0;
    for (auto _ : state) {
        const auto& look = (rebuilds % 2) ? a : b;
        for (int id = 0; id < 6; ++id) girl.combiner->SetSkinShop(look[static_cast<size_t>(id)], id);
        const long long before = g_allocations.load();
        girl.combiner->MixSkin();
        allocations += g_allocations.load() - before;
        ++rebuilds;
    }
    state.counters["allocs_per_rebuild"] = static_cast<double>(allocations) / static_cast<double>(rebuilds);
    state.counters["allocs_total"] = static_cast<double>(allocations);
    state.counters["allocs_first_build"] = static_cast<double>(girl.firstBuildAllocations);
}
BENCHMARK(BM_MixSkinRebuild);

void BM_SkeletonFrame(benchmark::State& state) {
    Girl girl;
    girl.skeleton->state().SetAnimation(0, "Dance_4", true);
    std::vector<SpriteParts::Part> parts;
    parts.reserve(64);
    long long allocations = 0, frames = 0;
    for (auto _ : state) {
        const long long before = g_allocations.load();
        girl.skeleton->state().Update(1.f / 60.f);
        girl.skeleton->ApplyNow();
        parts.clear();
        girl.skeleton->CollectParts(parts);
        allocations += g_allocations.load() - before;
        ++frames;
        benchmark::DoNotOptimize(parts.data());
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_SkeletonFrame);

}  // namespace
}  // namespace stylora

BENCHMARK_MAIN();
