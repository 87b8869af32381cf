/*
 * Exercises how the player record is loaded, mended, backed up, migrated and saved. A test first
 * writes the stored text into the harness preferences and then calls Start, because the record is
 * read while the component starts up. Afterwards it compares playerData, the preference keys and
 * the captured warnings and errors. The last tests cover topic names, the counting label routine
 * and the reader for native preferences.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/PlayerPrefManager.h"
#include "core/PlayerPrefsNative.h"
#include "platform/Device.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"

namespace stylora {
namespace {

// The harness is a member, so each test gets its own preferences and its own captured log lines.
class DataManagerTest : public ::testing::Test {
protected:
    // A data manager as the loading scene makes it: six empty look entries.
    DataManager* Start() {
        // Created inactive so that the catalogue and the look entries are in place before the
        // component wakes. SetActive and the frames after it then run the loading.
        SceneObject* o = h.engine().CreateObject("DataManager", nullptr, false);
        auto* dm = o->AddComponent<DataManager>();
        dm->skinAssets = SkinAsset::Load(h.engine().resources());
        dm->playerData.skins.assign(6, "");
        o->SetActive(true);
        h.Frames(2);
        return dm;
    }
    Prefs& prefs() { return h.engine().prefs(); }

    test::Harness h;
};

// The seeded rewards and bundle entries live only in memory at first. HasKey stays false until
// SavePlayerData writes the key.
TEST_F(DataManagerTest, FreshInstallSeedsButStoresNothingUntilTheFirstSave) {
    DataManager* dm = Start();
    EXPECT_EQ(DataManager::Instance(), dm);
    EXPECT_FALSE(prefs().HasKey(PlayerPrefManager::PlayerData));
    ASSERT_EQ(dm->playerData.unlockRewards.size(), 3u);
    EXPECT_EQ(dm->playerData.unlockRewards[0], TopicUnlock(2, 3, "Party6"));
    EXPECT_EQ(dm->playerData.skinsViewBundle.size(), 14u);

    dm->SavePlayerData();
    // The text is compared whole, so a renamed, added or reordered key fails here. The TopicUnlock
    // constructor takes the topic before the character, while the JSON writes idChar before
    // idTopic.
    EXPECT_EQ(prefs().GetString(PlayerPrefManager::PlayerData),
              R"({"level":1,"level_live":1,"fillNewMode":0,"unlockTopics":[],"unlockRewards":[)"
              R"({"idChar":3,"idTopic":2,"nameTopic":"Party6"},{"idChar":3,"idTopic":3,"nameTopic":"School6"},)"
              R"({"idChar":3,"idTopic":6,"nameTopic":"Cosplay6"}],"skins":["","","","","",""],"danceId":[],)"
              R"("ListPlayerSkins":[],"ListSkinOrders":[],"idCharBg":-1,"countSkinReward":0,"idCharReward":4,)"
              R"("idRewardCur":0,"skinsViewBundle":[{"idTopic":0,"idSkin":3},{"idTopic":0,"idSkin":4},)"
              R"({"idTopic":1,"idSkin":3},{"idTopic":1,"idSkin":4},{"idTopic":2,"idSkin":4},{"idTopic":2,"idSkin":5},)"
              R"({"idTopic":3,"idSkin":4},{"idTopic":3,"idSkin":5},{"idTopic":4,"idSkin":4},{"idTopic":4,"idSkin":5},)"
              R"({"idTopic":5,"idSkin":2},{"idTopic":5,"idSkin":3},{"idTopic":6,"idSkin":4},{"idTopic":6,"idSkin":5}]})");
}

// The record has no skinsViewBundle, which counts as an empty queue and is filled with the
// fourteen entries again. unlockRewards holds one entry, so it is kept and not set back to the
// usual three.
TEST_F(DataManagerTest, StoredRecordLoadsAndAnEmptiedBundleQueueIsSeededAgain) {
    prefs().SetString(PlayerPrefManager::PlayerData,
                      R"({"level":6,"unlockRewards":[{"idChar":1,"idTopic":0,"nameTopic":"Bar2"}]})");
    DataManager* dm = Start();
    EXPECT_EQ(dm->playerData.level, 6);
    ASSERT_EQ(dm->playerData.unlockRewards.size(), 1u);
    EXPECT_EQ(dm->playerData.skinsViewBundle.size(), 14u);
    EXPECT_TRUE(dm->playerData.skins.empty());  // the stored record replaced the scene's values
}

TEST_F(DataManagerTest, UnreadableRecordIsKeptAsideAndTheGameStartsFromDefaults) {
    // The array and the object are never closed, so the text fails to parse as a whole and no
    // single key can be rescued from it.
    const std::string broken = R"({"level":3,"skins":["Bar1/Hair")";
    prefs().SetString(PlayerPrefManager::PlayerData, broken);
    DataManager* dm = Start();
    // The text is moved rather than copied: the backup key receives it unchanged and the main key
    // disappears.
    EXPECT_EQ(prefs().GetString(PlayerPrefManager::PlayerDataBackup), broken);
    EXPECT_FALSE(prefs().HasKey(PlayerPrefManager::PlayerData));
    EXPECT_EQ(dm->playerData.level, 1);
    // The six entries set in Start survive, because no stored record took their place.
    EXPECT_EQ(dm->playerData.skins.size(), 6u);
    ASSERT_EQ(h.errors().size(), 1u);
    EXPECT_NE(h.errors()[0].find("PlayerDataBackup"), std::string::npos);
}

// A value of the wrong type falls back to its default while the other keys are still read: level
// stays 1 and fillNewMode becomes 2. This gives one warning that names the key, and no error,
// since the record as a whole was usable.
TEST_F(DataManagerTest, WrongTypedKeyIsWarnedAndTheRestLoads) {
    prefs().SetString(PlayerPrefManager::PlayerData, R"({"level":"high","fillNewMode":2})");
    DataManager* dm = Start();
    EXPECT_EQ(dm->playerData.level, 1);
    EXPECT_EQ(dm->playerData.fillNewMode, 2);
    EXPECT_TRUE(h.errors().empty());
    ASSERT_EQ(h.warnings().size(), 1u);
    EXPECT_NE(h.warnings()[0].find("\"level\""), std::string::npos);
}

TEST_F(DataManagerTest, RecordThatLoadedWithReplacedValuesKeepsItsTextAsBackup) {
    // The harness keeps its warnings across both passes, so the expected count grows by one each
    // time.
    size_t warned = 0;
    // The second number is 2^64 - 1, which is valid JSON but too large for level. A plain cast to
    // int would turn it into -1, so the load has to notice the range and use the default 1.
    for (const char* text : {R"({"level":"12","fillNewMode":2})", R"({"level":18446744073709551615,"fillNewMode":2})"}) {
        SCOPED_TRACE(text);
        prefs().SetString(PlayerPrefManager::PlayerData, text);
        DataManager* dm = Start();
        EXPECT_EQ(dm->playerData.level, 1);
        EXPECT_EQ(dm->playerData.fillNewMode, 2);
        EXPECT_EQ(prefs().GetString(PlayerPrefManager::PlayerDataBackup), text);
        ASSERT_EQ(h.warnings().size(), ++warned);
        EXPECT_NE(h.warnings().back().find("PlayerDataBackup"), std::string::npos);
        // The manager has to be gone before the next pass calls Start. Otherwise the new one would
        // count as a duplicate and remove its own object.
        h.engine().Destroy(dm->object());
        h.Frames(1);
    }
}

// A backup is written only when the load had to replace something. Here the stored order lies
// inside the catalogue, so neither the key nor a warning appears.
TEST_F(DataManagerTest, CleanRecordWritesNoBackup) {
    prefs().SetString(PlayerPrefManager::PlayerData, R"({"level":4,"ListSkinOrders":[{"idTopic":1,"idSkin":2}]})");
    DataManager* dm = Start();
    EXPECT_EQ(dm->playerData.level, 4);
    EXPECT_FALSE(prefs().HasKey(PlayerPrefManager::PlayerDataBackup));
    EXPECT_TRUE(h.warnings().empty());
}

TEST_F(DataManagerTest, ProgressOutsideTheCatalogueIsMendedAtLoad) {
    // Unknown topics lose their entry, while a known topic has its idSkin pulled into the range
    // from 1 to its number of look sets. So topics 9 and -1 go, -1 and 0 become 1, 1000 becomes
    // the size of topic 2, and the entry for topic 4 stays as it is.
    const std::string text =
        R"({"ListSkinOrders":[{"idTopic":1,"idSkin":-1},{"idTopic":9,"idSkin":2},{"idTopic":-1,"idSkin":1},)"
        R"({"idTopic":2,"idSkin":1000},{"idTopic":3,"idSkin":0},{"idTopic":4,"idSkin":2}]})";
    prefs().SetString(PlayerPrefManager::PlayerData, text);
    DataManager* dm = Start();
    const int lookSets = static_cast<int>(dm->skinAssets.topics.at(2).Skins.size());
    EXPECT_EQ(dm->playerData.ListSkinOrders,
              (std::vector<SkinOrders>{{1, 1}, {2, lookSets}, {3, 1}, {4, 2}}));
    EXPECT_EQ(prefs().GetString(PlayerPrefManager::PlayerDataBackup), text);
    ASSERT_EQ(h.warnings().size(), 1u);
    EXPECT_NE(h.warnings()[0].find("ListSkinOrders[0]"), std::string::npos);
    // Five of the six entries were changed. The message names three of them and only counts the
    // other two.
    EXPECT_NE(h.warnings()[0].find("and 2 more"), std::string::npos);
}

// A warning for each item would flood the log with 300000 lines. The first three are named and the
// remaining 300000 - 3 = 299997 are given as a number.
TEST_F(DataManagerTest, ManyWrongTypedItemsGiveOneSummarisedWarning) {
    std::string text = R"({"skins":[)";
    for (int i = 0; i < 300000; ++i) text += i ? ",7" : "7";
    text += "]}";
    prefs().SetString(PlayerPrefManager::PlayerData, text);
    Start();
    ASSERT_EQ(h.warnings().size(), 1u);
    EXPECT_NE(h.warnings()[0].find(R"("skins[0]", "skins[1]", "skins[2]" and 299997 more)"), std::string::npos)
        << h.warnings()[0];
}

// The old entry opens look set 3 of topic 2 in the manager's own catalogue, with idChar serving as
// the look set index. Look set 5 stays locked, so the unlock does not spread over the topic.
// BackupOldVersion then becomes 1 and marks the migration as done.
TEST_F(DataManagerTest, MigrationUnlocksOldTopicsOnce) {
    prefs().SetString(PlayerPrefManager::PlayerData,
                      R"({"unlockTopics":[{"idChar":3,"idTopic":2,"nameTopic":"Party6"}]})");
    DataManager* dm = Start();
    EXPECT_FALSE(dm->skinAssets.At(2, 3).isLock);
    EXPECT_TRUE(dm->skinAssets.At(2, 5).isLock);
    EXPECT_EQ(prefs().GetInt(PlayerPrefManager::BackupOldVersion), 1);
}

// The record is the same as in the test above, but the mark is already 1. The look set stays
// locked, which shows that reading unlockTopics alone unlocks nothing.
TEST_F(DataManagerTest, MigrationAlreadyRunDoesNothing) {
    prefs().SetInt(PlayerPrefManager::BackupOldVersion, 1);
    prefs().SetString(PlayerPrefManager::PlayerData,
                      R"({"unlockTopics":[{"idChar":3,"idTopic":2,"nameTopic":"Party6"}]})");
    DataManager* dm = Start();
    EXPECT_TRUE(dm->skinAssets.At(2, 3).isLock);
}

// Topic 2 has no look set 40, so the migration stops with one error and is not marked as done. The
// rest of the start-up still runs, and the three default rewards are seeded.
TEST_F(DataManagerTest, OldUnlockOutsideTheCatalogueAbandonsOnlyTheMigration) {
    prefs().SetString(PlayerPrefManager::PlayerData,
                      R"({"unlockTopics":[{"idChar":40,"idTopic":2,"nameTopic":"Party41"}]})");
    DataManager* dm = Start();
    EXPECT_EQ(h.errors().size(), 1u);
    EXPECT_EQ(dm->playerData.unlockRewards.size(), 3u);
    EXPECT_EQ(prefs().GetInt(PlayerPrefManager::BackupOldVersion), 0);
}

// The later manager gives up its whole object within a frame, not just the component, and Instance
// keeps pointing at the first one.
TEST_F(DataManagerTest, DuplicateRemovesItsOwnObject) {
    DataManager* first = Start();
    SceneObject* second = h.engine().CreateObject("DataManager2");
    second->AddComponent<DataManager>();
    h.Frames(1);
    EXPECT_EQ(DataManager::Instance(), first);
    EXPECT_EQ(h.engine().FindPath("DataManager2"), nullptr);
}

// The seven topics are 0 to 6. The values 7 and -1 lie just outside and give Bar, the same name as
// topic 0, so the result alone does not reveal a bad index.
TEST(DataManagerNames, TopicNamesWithBarForEverythingElse) {
    const std::pair<int, const char*> cases[] = {{0, "Bar"},        {1, "Beach"},    {2, "Party"},   {3, "School"},
                                                 {4, "Fairy Tale"}, {5, "Festival"}, {6, "Cosplay"}, {7, "Bar"},
                                                 {-1, "Bar"}};
    for (auto [topic, name] : cases) EXPECT_EQ(DataManager::GetNameTopic(topic), name) << topic;
}

TEST_F(DataManagerTest, AddEffectCountsUpInTenStepsAndAddsTheRest) {
    struct Case {
        int old, amount;
        std::vector<std::string> shown;
    };
    // The step is the amount divided by ten in whole numbers. For 10 plus 17 it is 1, so ten steps
    // reach 20 and the remaining 7 comes in one last change to 27. For 10 plus 20 it is 2, and ten
    // steps land on 30 with nothing left to add.
    const Case cases[] = {
        {10, 17, {"11%", "12%", "13%", "14%", "15%", "16%", "17%", "18%", "19%", "20%", "27%"}},
        {10, 20, {"12%", "14%", "16%", "18%", "20%", "22%", "24%", "26%", "28%", "30%"}},
    };
    DataManager* dm = Start();
    for (const Case& c : cases) {
        SceneObject* labelObject = h.engine().CreateObject("Label");
        auto* label = labelObject->AddComponent<Text>();
        dm->StartRoutine(dm->AddEffect(c.old, c.amount, label));
        std::vector<std::string> shown;
        // The label is sampled once a frame and only changes are kept, which turns its history
        // into a list of distinct texts. A step shorter than a frame would be missed.
        for (int frame = 0; frame < 120; ++frame) {
            h.Frames(1);
            if (!label->text.empty() && (shown.empty() || shown.back() != label->text)) shown.push_back(label->text);
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(dm->runningRoutines(), 0);
    }
}

TEST_F(DataManagerTest, AddEffectOutlivesItsLabel) {
    DataManager* dm = Start();
    SceneObject* labelObject = h.engine().CreateObject("Label");
    dm->StartRoutine(dm->AddEffect(0, 50, labelObject->AddComponent<Text>()));
    h.Frames(3);
    // The routine is still counting and holds a pointer to the label at this point. It has to
    // notice that the label is gone and end without logging an error.
    h.engine().Destroy(labelObject);
    h.Seconds(1);
    EXPECT_EQ(dm->runningRoutines(), 0);
    EXPECT_TRUE(h.errors().empty());
}

TEST(PlayerPrefsNativeTest, ReadsTheDevicePreferencesOrTheDefault) {
    test::Harness h;
    h.engine().device().SetNativeString("IABTCF_AddtlConsent", "2~1.35~dv.");
    h.engine().device().SetNativeString("Count", "12");
    h.engine().device().SetNativeString("Broken", "twelve");
    EXPECT_EQ(PlayerPrefsNative::GetString("IABTCF_AddtlConsent", "NO"), "2~1.35~dv.");
    EXPECT_EQ(PlayerPrefsNative::GetString("Missing", "NO"), "NO");
    EXPECT_EQ(PlayerPrefsNative::GetInt("Count", 0), 12);
    EXPECT_EQ(PlayerPrefsNative::GetInt("Missing", 5), 5);
    // Checked before the next read, so a missing key is shown to be silent while text that is no
    // number gives the default and logs an error.
    EXPECT_TRUE(h.errors().empty());
    EXPECT_EQ(PlayerPrefsNative::GetInt("Broken", 5), 5);
    ASSERT_EQ(h.errors().size(), 1u);
    // rfind with position 0 can match only at the very start, so this tests the prefix and leaves
    // the rest of the message open.
    EXPECT_EQ(h.errors()[0].rfind("PlayerPrefsNative GetInt is error: ", 0), 0u);
}

}  // namespace
}  // namespace stylora
