/*
 * Loads the first scene with a stored player one level below, exactly at and one level above the
 * ad level, then compares the interstitial's shows, the active scene and the logged decision.
 * Consent, the ad level and the player record go into the prefs before the scene loads, because
 * the loading screen works from them. The ad is filled in each case, so zero shows can only come
 * from the level and not from a missing ad.
 */
#include <gtest/gtest.h>

#include "core/PlayerData.h"
#include "core/PlayerPrefManager.h"
#include "support/FakeServices.h"
#include "support/GameHarness.h"

namespace stylora::test {
namespace {

using K = AdmobAds::Kind;

// The start-up ad is for players at or past the "ShowInterOpen" level; a
// player below it goes straight into the game.
TEST(StartUpAdLevel, PlayersAtOrAboveTheLevelSeeTheAdAndPlayersBelowGoStraightIn) {
    constexpr int kAdLevel = 3;
    struct Case {
        const char* name;
        int level;
        bool ad;
    } cases[] = {
        {"one below", kAdLevel - 1, false},
        {"exactly at", kAdLevel, true},
        {"one above", kAdLevel + 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("a player ") + c.name + " the level");
        GameHarness h;
        FakeServices fakes(h.engine());
        Prefs& prefs = h.engine().prefs();
        prefs.SetInt(PlayerPrefManager::CMPConsent, 1);
        prefs.SetInt(PlayerPrefManager::ShowInterOpen, kAdLevel);
        PlayerData stored;
        stored.level = c.level;
        prefs.SetString(PlayerPrefManager::PlayerData, stored.ToJson());

        h.engine().LoadSceneNow(kFirstScene);
        h.Frames(3);
        auto inter = fakes.admob->Fill(K::Interstitial);
        // The decision falls when the loading bar ends, about 4 s in, so this stops just past it.
        h.Seconds(4.1f);
        ASSERT_EQ(DataManager::Instance()->playerData.level, c.level) << "the stored record was read";
        EXPECT_EQ(inter->shows, c.ad ? 1 : 0);
        EXPECT_EQ(h.engine().activeScene() == GameManager::kSceneName, !c.ad) << "the ad holds the game back until it closes";
        // With the ad up, only its close lets the scene change.
        if (c.ad) {
            inter->Close();
            h.Frames(2);
            EXPECT_EQ(h.engine().activeScene(), GameManager::kSceneName);
        }
        auto decisions = h.RecordsOf("loading");
        ASSERT_FALSE(decisions.empty());
        EXPECT_EQ(decisions.back().value("decision", ""), c.ad ? "interstitial" : "level");
    }
}

}  // namespace
}  // namespace stylora::test
