// Saving and loading the player document through the real settings store
// (SQLite on disk) with 0, 1 000 and 10 000 album entries, as one text; and
// saving after a new look as the game does, the album kept apart
// (AlbumStore): the look appended to the album's log, the record without
// the album written, at 10 000 and 100 000 looks (100 new looks a run).
//
//   build/default/PlayerDocBench
#include <filesystem>
#include <string>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "core/AlbumStore.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefManager.h"
#include "platform/Prefs.h"

namespace stylora {
namespace {

namespace fs = std::filesystem;

// Even with 0 entries the document holds the six worn skins. Entries cycle through five numbers
// and nine looks: entry 0 is {0, Party1}, entry 9 is {4, Party1}, and the pairs repeat from entry
// 45.
PlayerData WithAlbum(int entries) {
    PlayerData data;
    data.skins = {"Beach3/Hair", "Beach3/Shirt", "Beach3/Skirts", "Beach3/Shoes", "Beach3/Hat", "Beach3/Face"};
    for (int i = 0; i < entries; ++i) {
        const std::string look = "Party" + std::to_string(i % 9 + 1);
        data.ListPlayerSkins.push_back({i % 5, {look + "/Hair", look + "/Shirt", look + "/Skirts", look + "/Shoes", look + "/Hat", look + "/Face"}});
    }
    return data;
}

// The process id in the folder name keeps two runs at once apart. dir is declared before prefs
// because prefs is opened from it.
struct Store {
    fs::path dir = fs::temp_directory_path() / ("stylora-doc-" + std::to_string(::getpid()));
    Prefs prefs{SqlitePrefsBackend::Open(dir)};
    ~Store() { fs::remove_all(dir); }
};

// Turning the record into JSON is timed together with the write. The size is taken after the loop,
// outside the timing.
void Save(benchmark::State& state) {
    Store store;
    const PlayerData data = WithAlbum(static_cast<int>(state.range(0)));
    for (auto _ : state) store.prefs.SetString(PlayerPrefManager::PlayerData, data.ToJson());
    state.counters["bytes"] = static_cast<double>(data.ToJson().size());
}

// The document is stored once before timing; each pass reads it into a new record, so nothing
// carries over.
void Load(benchmark::State& state) {
    Store store;
    store.prefs.SetString(PlayerPrefManager::PlayerData, WithAlbum(static_cast<int>(state.range(0))).ToJson());
    for (auto _ : state) {
        PlayerData data;
        data.FromJson(store.prefs.GetString(PlayerPrefManager::PlayerData));
        benchmark::DoNotOptimize(data.ListPlayerSkins.size());
    }
}

void AddLook(benchmark::State& state) {
    Store store;
    PlayerData data = WithAlbum(static_cast<int>(state.range(0)));
    store.prefs.SetString(PlayerPrefManager::PlayerAlbum, PlayerData::AlbumToJson(data.ListPlayerSkins));
    AlbumStore album;
    data.ListPlayerSkins = album.Load(store.prefs, {});
    const PlayerSkins look = data.ListPlayerSkins.back();
    PlayerData record = data;
    record.ListPlayerSkins.clear();
    for (auto _ : state) {
        data.ListPlayerSkins.push_back(look);
        album.Save(store.prefs, data.ListPlayerSkins);
        ++record.level;
        store.prefs.SetString(PlayerPrefManager::PlayerData, record.ToJson());
    }
}

BENCHMARK(Save)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(AddLook)->Arg(10000)->Arg(100000)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace stylora

BENCHMARK_MAIN();
