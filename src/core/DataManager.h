#pragma once
#include <string>
#include <vector>

#include "content/SkinAsset.h"
#include "core/AlbumStore.h"
#include "core/PlayerData.h"
#include "platform/Component.h"
#include "platform/FieldList.h"
#include "platform/RunState.h"

namespace stylora {

class Prefs;
class Text;

// Owns the player's progress and the skin catalogue for the whole run: it
// lives on a persistent object of the loading scene, and a later duplicate
// removes its own object.
class DataManager : public Component {
    STYLORA_COMPONENT(DataManager)
public:
    PlayerData playerData;  // the scene sets the start values (six look entries)
    SkinAsset skinAssets;

    static DataManager* Instance() { return instance_->Get(); }

    // Kept across "GamePlay" reloads, never saved, back to these values in a new run.
    static inline RunState<std::vector<std::string>> skinsPlayerB;  // rival look to restore after a claim
    static inline RunState<bool> isCharUnlock{false};
    static inline RunState<bool> isClaimSkin{false};
    static inline RunState<bool> isUnlockCharFirst{false};
    static inline RunState<bool> isLoseSexyGirl{false};

    // Writes the record. When the write fails (a full disk) the game goes on
    // with the record in memory: the player is told once, and the next save,
    // or the app losing focus, writes it again.
    void SavePlayerData();
    bool saveFailed() const { return saveFailed_; }
    // Replaces the record with the stored one. Unreadable text is moved to
    // "PlayerDataBackup" and the current record stays; when reading dropped
    // or replaced anything, the text is copied there and the record loads.
    void LoadPlayerData();
    // The record as stored, its album included (for tools and tests reading a store).
    static PlayerData ReadStored(const Prefs& prefs);
    // One-time migration: unlocks the catalogue look sets named by unlockTopics.
    void BackupOldVersion();
    // Seeds the reward track and the bundle queue when they are empty.
    void AddDataUnlockRewwards();

    static std::string GetNameTopic(int _topic);
    // Counts txtPer up from _valueOld to _valueOld + amount, as a percentage.
    Routine AddEffect(int _valueOld, int amount, Text* txtPer);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    // Drops progress entries of topics outside the catalogue and clamps their
    // look-set progress into it, with one warning; returns how many it mended.
    size_t MendProgress();
    // "a", "b", "c" and N more.
    static std::string NamedPaths(const std::vector<std::string>& named, size_t total);
    // The record's stored text, without its album (kept by album_).
    std::string RecordText();

    static inline RunState<Handle<DataManager>> instance_;
    bool duplicate_ = false;
    bool saveFailed_ = false;  // the last save did not land
    AlbumStore album_;
};

}  // namespace stylora
