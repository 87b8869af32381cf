/*
 * Runs two engines one after the other in a single process and checks that static state does not
 * leak from the first into the second. The first run fills the hub lists, flags and instance
 * pointers and is then destroyed at the end of its block. The second is examined before it is
 * started, while those statics should still be at their start values. It is started only at the
 * end, to show that the game still comes up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdsManagerAdmob.h"
#include "ads/AdsManagerMax.h"
#include "ads/RemoteConfigManager.h"
#include "audio/AudioManager.h"
#include "characters/DressUpStage.h"
#include "characters/Pet.h"
#include "core/DataManager.h"
#include "core/DelegateManager.h"
#include "core/GameManager.h"
#include "core/PopupManager.h"
#include "duel/PopupSkinSuggest.h"
#include "duel/UIPKCloseStage.h"
#include "support/GameHarness.h"

namespace stylora {
namespace {

// Counts the dance raises that reach it, which tells whether its subscription is still in the
// hub's list.
struct Dancer {
    int dances = 0;
    void OnDance(int) { ++dances; }
};

// Subscriber counts of the nine hub events.
std::vector<size_t> HubCounts() {
    using D = DelegateManager;
    return {D::dlgUIScreen.Count(),    D::dlgSkin.Count(),  D::dlgSkinB.Count(),
            D::OnStateMusic.Count(),   D::OnStateSound.Count(), D::dlgDance.Count(),
            D::dlgAnimWinLose.Count(), D::dlgMusic.Count(), D::dlgAnimRightWrong.Count()};
}

struct InstanceOf {
    const char* name;
    std::function<bool()> live;
};
const std::vector<InstanceOf>& Instances() {
    // The table is built once and used for both runs, so it holds functions that ask again on each
    // call rather than pointers, which would go stale with the first engine.
    static const std::vector<InstanceOf> all = {
        {"GameManager", [] { return GameManager::Instance() != nullptr; }},
        {"DataManager", [] { return DataManager::Instance() != nullptr; }},
        {"PopupManager", [] { return PopupManager::Instance() != nullptr; }},
        {"AudioManager", [] { return AudioManager::Instance() != nullptr; }},
        {"UIPKCloseStage", [] { return UIPKCloseStage::Instance() != nullptr; }},
        {"DressUpStage", [] { return DressUpStage::Current() != nullptr; }},
        {"Pet", [] { return Pet::Instance() != nullptr; }},
        {"PopupSkinSuggest", [] { return PopupSkinSuggest::Instance() != nullptr; }},
        {"AdsManagerMax", [] { return AdsManagerMax::Instance() != nullptr; }},
        {"AdsManagerAdmob", [] { return AdsManagerAdmob::Instance() != nullptr; }},
        {"RemoteConfigManager", [] { return RemoteConfigManager::Instance() != nullptr; }},
    };
    return all;
}

// What the game's statics hold belongs to the engine that ran: the next one
// starts with empty hub lists, the flags at their start values and no
// instances, with nothing reset by hand in between.
TEST(PerRunState, TwoEnginesInARowStartClean) {
    // The dancer and its token are declared outside the block so that both outlive the first
    // engine. The optional lets the token be filled inside the block and dropped at a chosen
    // moment later.
    Dancer dancer;
    std::optional<Subscription> keptPastItsRun;
    {
        test::GameHarness first;
        first.Start();
        first.engine().CreateObject("AdsManagerMax")->AddComponent<AdsManagerMax>();
        keptPastItsRun = DelegateManager::dlgDance.Add(&dancer, &Dancer::OnDance);
        // Each static is moved off its start value, for example petIdUnlock from -1 to 2, because
        // a value that never changed could not reveal a leftover.
        GameManager::isWin = true;
        Pet::petIdUnlock = 2;
        DataManager::skinsPlayerB = std::vector<std::string>(6, "Party6/Hair");
        DataManager::isCharUnlock = true;
        DataManager::isClaimSkin = true;
        DataManager::isUnlockCharFirst = true;
        DataManager::isLoseSexyGirl = true;
        first.Frames(2);
        // Without this check and the one on live instances, the empty lists and null pointers
        // expected later could pass simply because the first run had set nothing up.
        ASSERT_GT(DelegateManager::dlgUIScreen.Count(), 0u) << "the first run's screens listen";
        for (const char* live : {"GameManager", "DataManager", "PopupManager", "AdsManagerMax"}) {
            // The result is used without a check against end(), so the names in this loop must
            // match entries of the table exactly.
            auto it = std::find_if(Instances().begin(), Instances().end(),
                                   [&](const InstanceOf& i) { return std::string(i.name) == live; });
            ASSERT_TRUE(it->live()) << live << " lives in the first run";
        }
    }

    // Only constructed for now: starting it would subscribe its own screens, and the nine zero
    // counts below would no longer hold.
    test::GameHarness second;
    EXPECT_EQ(HubCounts(), std::vector<size_t>(9, 0));
    EXPECT_FALSE(GameManager::isWin);
    EXPECT_EQ(Pet::petIdUnlock, -1);
    EXPECT_TRUE(DataManager::skinsPlayerB->empty());
    EXPECT_FALSE(DataManager::isCharUnlock);
    EXPECT_FALSE(DataManager::isClaimSkin);
    EXPECT_FALSE(DataManager::isUnlockCharFirst);
    EXPECT_FALSE(DataManager::isLoseSexyGirl);
    // The ad placements are the ad manager's own, so they go with it.
    for (const InstanceOf& i : Instances()) EXPECT_FALSE(i.live()) << i.name;

    // A token kept from the first run removes nothing of the second.
    Dancer newcomer;
    // The newcomer joins before the old token is dropped. If tokens were matched by a number that
    // starts over with each run, the old one could carry the same number and remove the newcomer,
    // leaving its count at 0 instead of 1.
    Subscription current = DelegateManager::dlgDance.Add(&newcomer, &Dancer::OnDance);
    keptPastItsRun.reset();
    DelegateManager::DlgDance(3);
    EXPECT_EQ(newcomer.dances, 1);
    EXPECT_EQ(dancer.dances, 0);

    second.Start();
    EXPECT_TRUE(second.errors().empty()) << second.errors().front();
    EXPECT_NE(GameManager::Instance(), nullptr) << "the second run plays as the first did";
}

}  // namespace
}  // namespace stylora
