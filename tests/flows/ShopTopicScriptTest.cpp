/*
 * Plays a scripted shop visit in the headless binary once for each of six seeds, then reads the
 * trace to see which topic the next duel reports. Each run gets its own data directory, but the
 * trace name is shared, so a run's records are read before the next run starts.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "support/BinaryFixture.h"

namespace {

using nlohmann::json;

using ShopTopicScript = stylora::test::BinaryFixture;

// The card says its topic is the next duel's: the topic choice's draw must not
// replace it, whatever the seed draws.
TEST_F(ShopTopicScript, TheNextDuelAfterAShopCardsVideoPlaysThatCardsTopic) {
    for (int seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const auto data = dir_ / ("data" + std::to_string(seed));
        ASSERT_EQ(Run("--headless --seed " + std::to_string(seed) + " --data-dir " + data.string() +
                      " --set-int First_Open=1 --set-int TutPK=1 --set-string "
                      "'PlayerData={\"level\":2,\"skins\":[\"\",\"\",\"\",\"\",\"\",\"\"]}' --ad rewarded=ready "
                      "--script " + STYLORA_SOURCE_DIR + "/tests/flows/shop_topic.script --trace " +
                      (dir_ / "trace.jsonl").string()),
                  0)
            << Read("err.txt");
        const auto records = ReadTrace("trace.jsonl");
        const size_t granted = FindRecord(records, 0, [](const json& r) {
            return r["kind"] == "event" && r["name"] == "ads_reward_topic_4char_2show";
        });
        const size_t duel = FindRecord(records, granted, [](const json& r) {
            return r["kind"] == "event" && r["name"] == "game_pk_details";
        });
        // One assertion covers both searches: a missing grant gives records.size(), the duel
        // search then starts at the end and finds nothing either.
        ASSERT_LT(duel, records.size()) << "no grant, or no duel after it";
        EXPECT_EQ(records[duel]["params"]["topic"], std::string("fairy tale"));
    }
}

}  // namespace
