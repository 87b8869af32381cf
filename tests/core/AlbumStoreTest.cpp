#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/PlayerPrefManager.h"
#include "support/Harness.h"

namespace stylora {
namespace {


// A record whose reward track and bundle queue are already seeded, so a start changes nothing in it.
PlayerData Record() {
    PlayerData data;
    data.unlockRewards = {{2, 3, "Party6"}};
    data.skinsViewBundle = {{0, 3}};
    return data;
}

PlayerSkins LookOf(const std::string& lookSet, int dance) {
    PlayerSkins look;
    look.idDance = dance;
    for (const char* slot : {"Hair", "Shirt", "Skirts", "Shoes", "Hat", "Face"}) look.skins.push_back(lookSet + "/" + slot);
    return look;
}

// The player's album kept apart from the record: runs of the game on one
// settings store, each a fresh engine as a new start is.
class AlbumStoreTest : public ::testing::Test {
protected:
    // A start of the game on the store as it is now.
    DataManager& Start() {
        if (h)
            for (const TextKey& key : kKeys)
                if (h->engine().prefs().HasKey(key)) preset_.emplace_back(std::string(key.name), Stored(key));
        h.reset();  // one engine at a time
        h = std::make_unique<test::Harness>();
        for (auto& [key, value] : preset_) h->engine().prefs().SetString(key, value);
        preset_.clear();
        mark_ = h->RecordsOf("prefs").size();
        SceneObject* o = h->engine().CreateObject("DataManager", nullptr, false);
        auto* dm = o->AddComponent<DataManager>();
        dm->playerData.skins.assign(6, "");
        o->SetActive(true);
        h->Frames(2);
        return *dm;
    }
    std::string Stored(TextKey key) { return h->engine().prefs().GetString(key); }
    // The keys written since the last Start or Written, in order.
    std::vector<std::string> Written() {
        std::vector<std::string> out;
        const auto records = h->RecordsOf("prefs");
        for (size_t i = mark_; i < records.size(); ++i) out.push_back(records[i].at("key").get<std::string>());
        mark_ = records.size();
        return out;
    }

    static constexpr TextKey kKeys[] = {PlayerPrefManager::PlayerData, PlayerPrefManager::PlayerAlbum,
                                            PlayerPrefManager::PlayerAlbumLog};
    std::vector<std::pair<std::string, std::string>> preset_;  // the store before the first start
    std::unique_ptr<test::Harness> h;
    size_t mark_ = 0;
};

// A record stored with its album inside (as every earlier version stored it)
// loads whole; the album then lives in its own key, and the record, still
// readable by an earlier version, keeps everything else.
TEST_F(AlbumStoreTest, AnAlbumStoredInTheRecordMovesToItsOwnKeyAndTheRecordStaysReadable) {
    PlayerData old = Record();
    old.level = 7;
    old.skins = LookOf("Beach1", 0).skins;
    old.ListPlayerSkins = {LookOf("Party6", 1), LookOf("School6", 2)};
    old.idCharBg = 1;
    preset_ = {{std::string(PlayerPrefManager::PlayerData.name), old.ToJson()}};
    DataManager& dm = Start();
    EXPECT_EQ(dm.playerData, old);

    PlayerData asAnEarlierVersionReadsIt;
    const PlayerData::ReadResult read = asAnEarlierVersionReadsIt.FromJson(Stored(PlayerPrefManager::PlayerData));
    ASSERT_TRUE(read.parsed);
    EXPECT_EQ(read.wrongTypedCount, 0u);
    EXPECT_TRUE(asAnEarlierVersionReadsIt.ListPlayerSkins.empty());
    asAnEarlierVersionReadsIt.ListPlayerSkins = old.ListPlayerSkins;
    EXPECT_EQ(asAnEarlierVersionReadsIt, old) << "every other field as it was";
    EXPECT_EQ(DataManager::ReadStored(h->engine().prefs()), old);

    // The next start reads the same, and writes neither the record nor its album.
    DataManager& again = Start();
    EXPECT_EQ(again.playerData, old);
    for (const std::string& key : Written()) EXPECT_EQ(key, PlayerPrefManager::BackupOldVersion.name);
}

// Saving after a new look appends that look; the album's array is written
// again only when a look goes (or at a start that folds the added ones in).
TEST_F(AlbumStoreTest, ANewLookIsAppendedAndOnlyADeletionOrTheNextStartRewritesTheAlbum) {
    PlayerData old = Record();
    for (int i = 0; i < 1000; ++i) old.ListPlayerSkins.push_back(LookOf("Party" + std::to_string(i % 6 + 1), i % 4 + 1));
    preset_ = {{std::string(PlayerPrefManager::PlayerData.name), old.ToJson()}};
    DataManager& dm = Start();
    const std::string array = Stored(PlayerPrefManager::PlayerAlbum);

    for (const char* lookSet : {"Cosplay6", "FairyTale3"}) {
        dm.playerData.ListPlayerSkins.push_back(LookOf(lookSet, 3));
        dm.playerData.level += 1;
        Written();
        dm.SavePlayerData();
        EXPECT_EQ(Written(), (std::vector<std::string>{std::string(PlayerPrefManager::PlayerAlbumLog.name), std::string(PlayerPrefManager::PlayerData.name)}));
    }
    EXPECT_EQ(Stored(PlayerPrefManager::PlayerAlbum), array) << "the thousand looks were not written again";
    EXPECT_LT(Stored(PlayerPrefManager::PlayerAlbumLog).size(), 300u);
    const PlayerData inMemory = dm.playerData;
    EXPECT_EQ(DataManager::ReadStored(h->engine().prefs()), inMemory);

    // The next start folds the log into the array.
    DataManager& next = Start();
    EXPECT_EQ(next.playerData, inMemory);
    EXPECT_FALSE(h->engine().prefs().HasKey(PlayerPrefManager::PlayerAlbumLog));
    EXPECT_EQ(DataManager::ReadStored(h->engine().prefs()), inMemory);

    // A deletion writes the array anew.
    next.playerData.ListPlayerSkins.erase(next.playerData.ListPlayerSkins.begin());
    next.SavePlayerData();
    EXPECT_EQ(DataManager::ReadStored(h->engine().prefs()).ListPlayerSkins, next.playerData.ListPlayerSkins);
    EXPECT_EQ(Start().playerData.ListPlayerSkins.size(), 1001u);
}

// Looks an earlier version added to the record (it knows no other place) join
// the album at the next start; keys a later version adds are passed over.
TEST_F(AlbumStoreTest, LooksAnEarlierVersionAddedJoinTheAlbumAndLaterFieldsAreSkipped) {
    PlayerData record = Record();
    record.level = 3;
    record.ListPlayerSkins = {LookOf("Bar2", 4)};  // what the earlier version saved: its album, which was empty
    preset_ = {{std::string(PlayerPrefManager::PlayerData.name), record.ToJson()},
               {std::string(PlayerPrefManager::PlayerAlbum.name),
                R"([{"idDance":1,"skins":["Party6/Hair"],"rating":5},{"idDance":2,"skins":["School6/Hair"],"tags":["x"]}])"}};
    DataManager& dm = Start();
    ASSERT_EQ(dm.playerData.ListPlayerSkins.size(), 3u);
    EXPECT_EQ(dm.playerData.ListPlayerSkins[0].skins, std::vector<std::string>{"Party6/Hair"});
    EXPECT_EQ(dm.playerData.ListPlayerSkins[1].idDance, 2);
    EXPECT_EQ(dm.playerData.ListPlayerSkins[2], LookOf("Bar2", 4));
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
    EXPECT_EQ(Start().playerData.ListPlayerSkins.size(), 3u) << "taken in once";
}

}  // namespace
}  // namespace stylora
