/*
 * Holds the player's progress in memory and moves it to and from the prefs store as JSON. Creation
 * loads the record and fits it to the skin catalogue; the start step then runs the one-time unlock
 * migration and the seeding, so both work on loaded data. Stored text that cannot be read, or that
 * loading had to change, is first kept under a backup key. A failed write leaves a flag that the
 * save and the focus handler share, so the record in memory is written again later.
 */
#include "core/DataManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/PlayerPrefManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"

namespace stylora {

void DataManager::OnCreate() {
    if (instance_->Get() && instance_->Get() != this) {
        // Destroying the object does not stop OnStart from being guarded separately: the flag
        // keeps a duplicate from running the migration and the seeding.
        duplicate_ = true;
        engine().Destroy(object());
    } else {
        instance_ = this;
        if (!object()->parent()) engine().DontDestroyOnLoad(object());
        else Log::Warn("DataManager on \"{}\" is not a root object and will not survive scene loads", object()->Path());
    }
    LoadPlayerData();
}

void DataManager::OnStart() {
    if (duplicate_) return;
    // Each start-up step stands alone: bad catalogue data in one abandons only that step.
    Engine::Guard("DataManager.BackupOldVersion", [this] { BackupOldVersion(); });
    Engine::Guard("DataManager.AddDataUnlockRewwards", [this] { AddDataUnlockRewwards(); });
}

void DataManager::OnDestroy() {
    // A duplicate going away must not clear the handle, which still names the first instance.
    if (instance_->Get() == this) instance_ = nullptr;
}

void DataManager::SavePlayerData() {
    try {
        engine().prefs().SetString(PlayerPrefManager::PlayerData, playerData.ToJson());
        // The flag still holds the previous save's result here, so the recovery is logged once and
        // not after every good save.
        if (saveFailed_) Log::Info("progress saved again");
        saveFailed_ = false;
    } catch (const PrefsError& e) {
        Log::Error("progress could not be saved ({}); the game goes on and saves it at the next chance", e.what());
        if (saveFailed_) return;  // the player already knows
        // The toast shows once per run of failures. A later success clears the flag, so a new
        // failure after it tells the player again.
        saveFailed_ = true;
        if (GameManager* game = GameManager::Instance(); game && game->toastSave) game->toastSave->SetActive(true);
    }
}

void DataManager::OnApplicationFocus(bool focused) {
    // Leaving the app is a last chance to write progress that did not land; with the last save
    // good there is nothing to repeat.
    if (!focused && saveFailed_) SavePlayerData();
}

void DataManager::LoadPlayerData() {
    Prefs& prefs = engine().prefs();
    const std::string text = prefs.GetString(PlayerPrefManager::PlayerData);
    // Nothing stored, as on a first run: the record keeps the values it already has.
    if (text.empty()) return;
    const PlayerData::ReadResult read = playerData.FromJson(text);
    if (!read.parsed) {
        // The backup is written before the key is deleted, so if that write throws, the original
        // text is still in place.
        prefs.SetString(PlayerPrefManager::PlayerDataBackup, text);
        prefs.DeleteKey(PlayerPrefManager::PlayerData);
        Log::Error("stored PlayerData is not a readable record; kept it under \"{}\" and started from the defaults",
                   PlayerPrefManager::PlayerDataBackup.name);
        return;
    }
    // Runs after the read because it checks the loaded entries. It logs its own warning, so the
    // one below covers only values the read rejected.
    const size_t mended = MendProgress();
    if (read.wrongTypedCount == 0 && mended == 0) return;
    // The next save overwrites what was dropped or replaced: keep the text as it was.
    prefs.SetString(PlayerPrefManager::PlayerDataBackup, text);
    if (read.wrongTypedCount > 0)
        Log::Warn("stored PlayerData: {} {} the wrong type or out of range and kept {} default{}; the stored text is kept "
                  "under \"{}\"",
                  NamedPaths(read.wrongTyped, read.wrongTypedCount), read.wrongTypedCount == 1 ? "has a value of" : "have values of",
                  read.wrongTypedCount == 1 ? "its" : "their", read.wrongTypedCount == 1 ? "" : "s",
                  PlayerPrefManager::PlayerDataBackup.name);
}

size_t DataManager::MendProgress() {
    if (skinAssets.topics.empty()) return 0;  // no catalogue to check against
    std::vector<std::string> named;
    size_t mended = 0;
    // Only the first kNamed paths are kept for the log, while the count goes on; NamedPaths turns
    // the difference into "and N more".
    auto note = [&](std::string what) {
        if (named.size() < PlayerData::ReadResult::kNamed) named.push_back(std::move(what));
        ++mended;
    };
    std::vector<SkinOrders>& orders = playerData.ListSkinOrders;
    std::vector<SkinOrders> kept;
    kept.reserve(orders.size());
    for (size_t i = 0; i < orders.size(); ++i) {
        SkinOrders entry = orders[i];
        // The path uses the index in the stored list, which still matches the stored text after
        // earlier entries were dropped.
        const std::string path = "ListSkinOrders[" + std::to_string(i) + "]";
        if (entry.idTopic < 0 || entry.idTopic >= static_cast<int>(skinAssets.topics.size())) {
            note(path + " (topic " + std::to_string(entry.idTopic) + " dropped)");
            continue;
        }
        // Progress counts from 1 (the first look set offered) to every look set of the topic offered.
        const int lookSets = static_cast<int>(skinAssets.topics[static_cast<size_t>(entry.idTopic)].Skins.size());
        // The inner max keeps the upper bound at 1 or more, since std::clamp needs low <= high
        // even for a topic without look sets. With 5 look sets, 9 becomes 5 and 0 becomes 1.
        const int clamped = std::clamp(entry.idSkin, 1, std::max(1, lookSets));
        if (clamped != entry.idSkin) {
            note(path + " (idSkin " + std::to_string(entry.idSkin) + " set to " + std::to_string(clamped) + ")");
            entry.idSkin = clamped;
        }
        kept.push_back(entry);
    }
    if (mended == 0) return 0;
    orders = std::move(kept);
    Log::Warn("stored PlayerData: {} mended to fit the catalogue", NamedPaths(named, mended));
    return mended;
}

std::string DataManager::NamedPaths(const std::vector<std::string>& named, size_t total) {
    std::string text;
    // Two names with a total of 5 give: "a", "b" and 3 more.
    for (const std::string& name : named) text += (text.empty() ? "\"" : ", \"") + name + "\"";
    if (total > named.size()) text += " and " + std::to_string(total - named.size()) + " more";
    return text;
}

void DataManager::BackupOldVersion() {
    Prefs& prefs = engine().prefs();
    // The stored flag makes this run once per store. It is set only after the loop, so an
    // exception on the way leaves it unset and the next start tries again.
    if (prefs.GetInt(PlayerPrefManager::BackupOldVersion) == 1) return;
    for (const TopicUnlock& unlock : playerData.unlockTopics) {
        SkinAsset::Skin& lookSet = skinAssets.At(unlock.idTopic, unlock.idChar);
        if (lookSet.isLock) lookSet.isLock = false;
    }
    prefs.SetInt(PlayerPrefManager::BackupOldVersion, 1);
}

void DataManager::AddDataUnlockRewwards() {
    // Each list is checked on its own, and a stored list that is not empty wins over the seed.
    if (playerData.unlockRewards.empty()) {
        playerData.unlockRewards = {{2, 3, "Party6"}, {3, 3, "School6"}, {6, 3, "Cosplay6"}};
    }
    if (playerData.skinsViewBundle.empty()) {
        playerData.skinsViewBundle = {{0, 3}, {0, 4}, {1, 3}, {1, 4}, {2, 4}, {2, 5}, {3, 4},
                                      {3, 5}, {4, 4}, {4, 5}, {5, 2}, {5, 3}, {6, 4}, {6, 5}};
    }
}

std::string DataManager::GetNameTopic(int _topic) {
    switch (_topic) {
        case 1: return "Beach";
        case 2: return "Party";
        case 3: return "School";
        case 4: return "Fairy Tale";
        case 5: return "Festival";
        case 6: return "Cosplay";
        // Topic 0 and every id outside 1 to 6 share this name.
        default: return "Bar";
    }
}

Routine DataManager::AddEffect(int _valueOld, int amount, Text* txtPer) {
    // The label may belong to a screen that goes away while this counts.
    Handle<Text> label(txtPer);
    co_await NextFrame();
    // Ten equal steps, then the remainder in one go. From 20 with amount 37, step is 3 and rest is
    // 7: the label runs 23, 26, up to 50, then shows 57. An amount below 10 has step 0, so the
    // label holds the old value until the final jump.
    const int step = amount / 10;
    const int rest = amount % 10;
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        sum += step;
        if (Text* t = label.Get()) t->text = std::to_string(_valueOld + sum) + "%";
        co_await Wait(0.05f);
    }
    if (rest != 0) {
        sum += rest;
        if (Text* t = label.Get()) t->text = std::to_string(_valueOld + sum) + "%";
    }
}

}  // namespace stylora
