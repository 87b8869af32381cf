/*
 * Plays a fresh install's first duel on a fixed seed and checks the trace as a chain. Searches
 * start from a record found earlier, so reaching the last link proves the order of those before
 * it. Counts over the whole trace catch repeated steps, and a preferences dump then shows what the
 * game stored.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/BinaryFixture.h"

namespace {

using nlohmann::json;

// The committed script of a fresh install's first duel, played by the real
// binary headless; the trace tells the story.
using FirstGameScript = stylora::test::BinaryFixture;

TEST_F(FirstGameScript, PlaysTheFirstGameFromTheStageThroughTheShowAndTheRewardToHome) {
    ASSERT_EQ(Run("--headless " + DataDir() + " --script " + STYLORA_SOURCE_DIR +
                  "/tests/flows/first_game.script --seed 7 --trace " + (dir_ / "trace.jsonl").string()),
              0)
        << Read("err.txt");
    const std::vector<json> records = ReadTrace("trace.jsonl");

    // The story, in order: both start events, six picks, the finish with
    // complete_fullskin and the closing curtain, then the main live show.
    auto find = [&](size_t from, auto pred) {
        // A miss returns records.size(), and a search started there misses too. With 100 records,
        // a missing reward piece gives 100, and so do the reload and the home screen after it, so
        // checking the last link covers the earlier ones.
        for (size_t i = from; i < records.size(); ++i)
            if (pred(records[i])) return i;
        return records.size();
    };
    // The kind is tested before the name because other kinds of record may have no name, and
    // reading a missing key of a const json object is not allowed. The other predicates keep the
    // same order.
    auto event = [](const char* name) { return [name](const json& r) { return r["kind"] == "event" && r["name"] == name; }; };
    const size_t special = find(0, event("game_special_details"));
    const size_t pk = find(special, event("game_pk_details"));
    ASSERT_LT(pk, records.size());
    for (size_t i : {special, pk}) {
        EXPECT_EQ(records[i]["params"]["status"], 0);
        EXPECT_EQ(records[i]["params"]["topic"], "beach");
    }
    int picks = 0, completes = 0, lives = 0;
    for (auto& r : records) {
        // Each comparison adds 0 or 1. The counts cover the whole trace, so a second live show
        // anywhere in the run would fail.
        picks += r["kind"] == "stage" && r["op"] == "pick";
        completes += event("complete_fullskin")(r);
        lives += r["kind"] == "screen" && r["screen"] == "UIPKLiveMain";
    }
    EXPECT_EQ(picks, 6);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(lives, 1);
    const size_t finish = find(pk, [](const json& r) { return r["kind"] == "stage" && r["op"] == "finish"; });
    const size_t complete = find(finish, event("complete_fullskin"));
    const size_t curtain = find(finish, [](const json& r) { return r["kind"] == "curtain" && r["animation"] == "Close"; });
    // The event and the curtain may come in either order; the search starts at the later one. If
    // either is missing, the maximum is records.size() and the live show is not found.
    const size_t live = find(std::max(complete, curtain),
                             [](const json& r) { return r["kind"] == "screen" && r["screen"] == "UIPKLiveMain"; });
    EXPECT_LT(live, records.size()) << "the finish, complete_fullskin and the curtain come before the live show";
    // The show's verdict follows the right picks; leaving it opens the reward,
    // which collects the first piece and reloads the game into home.
    const size_t verdict = find(live, [](const json& r) { return r["kind"] == "live" && r["op"] == "verdict"; });
    ASSERT_LT(verdict, records.size());
    // Indexing finish is sound here: had it been missing, the miss would have passed through
    // complete, live and verdict, and the assertion above would have stopped the test.
    const int right = records[finish]["amountRight"];
    // Three right picks are the border: 3 expects player_win and 2 expects player_lose. The search
    // starts at the live show, so the event may come before or after the verdict.
    const size_t result = find(live, event(right >= 3 ? "player_win" : "player_lose"));
    EXPECT_LT(result, records.size());
    const size_t level = find(verdict, event("level_1"));
    const size_t home = find(level, event("back_home"));
    const size_t reward = find(home, [](const json& r) { return r["kind"] == "screen" && r["screen"] == "UIWinReward"; });
    const size_t piece = find(reward, [](const json& r) { return r["kind"] == "reward" && r["countSkinReward"] == 1; });
    const size_t reload = find(piece, [](const json& r) { return r["kind"] == "scene" && r["name"] == "GamePlay"; });
    const size_t homeScreen = find(reload, [](const json& r) { return r["kind"] == "screen" && r["screen"] == "UIHome"; });
    EXPECT_LT(homeScreen, records.size()) << "level_1, back_home, the reward's first piece, the reload, then home";

    ASSERT_EQ(Run("prefs dump " + DataDir()), 0) << Read("err.txt");
    const json prefs = json::parse(Read("out.txt"));
    EXPECT_EQ(prefs["First_Open"], 1);
    // The player document is stored inside the preferences, so it is unpacked before its fields
    // are read.
    const json player = StoredPlayer(prefs);
    EXPECT_EQ(player["level"], 2);
    EXPECT_EQ(player["countSkinReward"], 1);
    EXPECT_EQ(player["ListPlayerSkins"].size(), 1u);
    for (auto& r : records) {
        if (r["kind"] == "log") {
            EXPECT_NE(r["level"], "error") << r.dump();
        }
    }
}

}  // namespace
