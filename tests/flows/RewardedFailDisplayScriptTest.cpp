#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/BinaryFixture.h"

namespace {

using nlohmann::json;

// A level-2 duel whose rewarded video fails to show, played by the real
// binary: the failure reaches the stage as "not available" (the toast, the
// pick undone), the turn is played again and the duel finishes.
using RewardedFailDisplayScript = stylora::test::BinaryFixture;

TEST_F(RewardedFailDisplayScript, TheLockedPickIsUndoneAndTheDuelFinishes) {
    ASSERT_EQ(Run("--headless --seed 1 " + DataDir() + " --set-string 'PlayerData={\"level\":2}'" +
                  " --ad rewarded=fail-display --script " + STYLORA_SOURCE_DIR +
                  "/tests/flows/rewarded_fail_display.script --trace " + (dir_ / "trace.jsonl").string()),
              0)
        << Read("err.txt");
    std::vector<json> picks;
    int displayFailed = 0, rewards = 0, finishes = 0, lives = 0;
    for (const json& r : ReadTrace("trace.jsonl")) {
        if (r["kind"] == "stage" && r["op"] == "pick") picks.push_back(r);
        if (r["kind"] == "ad" && r.value("format", "") == "rewarded") {
            displayFailed += r["op"] == "display_failed";
            rewards += r["op"] == "reward";
        }
        finishes += r["kind"] == "stage" && r["op"] == "finish";
        lives += r["kind"] == "screen" && r["screen"] == "UIPKLiveMain";
    }
    ASSERT_EQ(picks.size(), 7u) << "six turns, the locked one played twice";
    EXPECT_EQ(picks[4]["turn"], 5);
    EXPECT_EQ(picks[4]["video"], true) << "turn 5's tap asks for the video";
    EXPECT_EQ(picks[5]["turn"], 5) << "the failed video undoes the pick: turn 5 again";
    EXPECT_EQ(picks[6]["turn"], 6);
    EXPECT_EQ(displayFailed, 1);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(lives, 1);
}

}  // namespace
