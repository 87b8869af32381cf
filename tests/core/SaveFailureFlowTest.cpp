#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/Toast.h"
#include "support/FullDiskPrefsBackend.h"
#include "support/StageFixture.h"

namespace stylora {
namespace {

// The first duel played on a disk that fills up before the sixth pick.
class SaveOnAFullDisk : public test::StageFixture {
protected:
    SaveOnAFullDisk() : SaveOnAFullDisk(std::make_shared<bool>(false)) {}
    void SetFull(bool full) { *full_ = full; }
    nlohmann::json StoredRecord() {
        return nlohmann::json::parse(h.engine().prefs().GetString(PlayerPrefManager::PlayerData, "{}"));
    }
    bool SaveToastShown() { return h.game().toastSave->activeSelf(); }
    int SaveErrors() {
        int n = 0;
        for (auto& e : h.errors()) n += e.find("progress could not be saved") != std::string::npos;
        return n;
    }

private:
    explicit SaveOnAFullDisk(std::shared_ptr<bool> full)
        : StageFixture(std::make_unique<test::FullDiskPrefsBackend>(full)), full_(std::move(full)) {}
    std::shared_ptr<bool> full_;
};

TEST_F(SaveOnAFullDisk, TheShowStillComesThePlayerIsToldOnceAndTheRecordIsSavedOnceThereIsRoom) {
    Start();
    for (int turn = 0; turn < 5; ++turn) Pick(true);
    SetFull(true);
    Pick(true);  // the sixth turn saves the topic's progress as it starts
    h.Frames(2);
    EXPECT_EQ(SaveErrors(), 1);
    EXPECT_TRUE(SaveToastShown());
    EXPECT_FALSE(h.game().toast->object()->activeSelf()) << "the other toast stays for videos";
    ASSERT_TRUE(h.StepUntil([&] { return h.game().UIPKLiveMain->activeSelf(); }, 10)) << "the show never came";
    ASSERT_EQ(DataManager::Instance()->playerData.ListSkinOrders.size(), 1u) << "the game goes on with it in memory";
    EXPECT_FALSE(StoredRecord().contains("ListSkinOrders"));
    EXPECT_TRUE(DataManager::Instance()->saveFailed());

    ASSERT_TRUE(h.StepUntil([&] { return !SaveToastShown(); }, 5)) << "the toast hides itself";
    h.engine().SetAppFocus(false);  // a try while the disk is still full: no second toast
    h.Frames(2);
    EXPECT_EQ(SaveErrors(), 2);
    EXPECT_FALSE(SaveToastShown());

    SetFull(false);
    h.engine().SetAppFocus(true);
    h.engine().SetAppFocus(false);  // the app goes to the background: the next chance
    const auto stored = StoredRecord();
    ASSERT_TRUE(stored.contains("ListSkinOrders"));
    EXPECT_EQ(stored["ListSkinOrders"], nlohmann::json::parse(R"([{"idTopic":1,"idSkin":1}])"));
    EXPECT_FALSE(DataManager::Instance()->saveFailed());
}

}  // namespace
}  // namespace stylora
