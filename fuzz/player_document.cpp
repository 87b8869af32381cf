// The stored player document as the game reads it back from the settings store:
// our JSON reader against nlohmann's parser, the record's own reading, then the
// data manager's load, which mends progress to fit the catalogue and keeps the
// text aside when it dropped or replaced anything.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/DataManager.h"
#include "core/PlayerData.h"
#include "core/PlayerPrefManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "support/JsonEventLog.h"

namespace {

using namespace stylora;

struct World {
    Engine engine;
    SkinAsset catalogue;
    World() {
        Log::SetConsole(false);
        catalogue = SkinAsset::Load(engine.resources());
    }
};

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

// Every progress entry the load kept names a topic of the catalogue and a look set within it.
void CheckProgressFits(const PlayerData& record, const SkinAsset& catalogue) {
    for (const SkinOrders& entry : record.ListSkinOrders) {
        Check(entry.idTopic >= 0 && entry.idTopic < static_cast<int>(catalogue.topics.size()));
        const int lookSets = static_cast<int>(catalogue.topics[static_cast<size_t>(entry.idTopic)].Skins.size());
        Check(entry.idSkin >= 1 && entry.idSkin <= std::max(1, lookSets));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World* world = new World;  // one engine for the whole run, as the game has
    const std::string text(reinterpret_cast<const char*>(data), size);

    // Our reader takes and refuses what nlohmann's does, with the same events up to where it stops.
    const testing::JsonReads reads = testing::ReadBothWays(text);
    Check(reads.oursTook == reads.theirsTook && reads.ours == reads.theirs);

    // Whatever the record read must write out again and read back as the same record.
    PlayerData record;
    const PlayerData::ReadResult read = record.FromJson(text);
    PlayerData again;
    (void)again.FromJson(record.ToJson());
    Check(again == record);

    Prefs& prefs = world->engine.prefs();
    // The store holds this record alone: no backup, and no album kept in its own keys by an earlier input.
    for (const TextKey key : {PlayerPrefManager::PlayerDataBackup, PlayerPrefManager::PlayerAlbum,
                              PlayerPrefManager::PlayerAlbumLog})
        prefs.DeleteKey(key.name);
    prefs.SetString(PlayerPrefManager::PlayerData, text);
    SceneObject* holder = world->engine.CreateObject("DataManager", nullptr, false);
    auto* manager = holder->AddComponent<DataManager>();
    manager->skinAssets = world->catalogue;
    holder->SetActive(true);  // loads the stored record
    if (!text.empty()) {
        CheckProgressFits(manager->playerData, world->catalogue);
        // A load that changed anything (or could not read the text) keeps the text as it was.
        const bool changed = !read.parsed || read.wrongTypedCount > 0 || !(manager->playerData == record);
        Check(!changed || prefs.GetString(PlayerPrefManager::PlayerDataBackup) == text);
    }
    world->engine.Destroy(holder);
    world->engine.Step(1.f / 60.f);
    return 0;
}
