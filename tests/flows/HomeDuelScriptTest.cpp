/*
 * Starts the game with preset preferences and a script, then checks order and timing in the trace.
 * The searches are chained, so a step that is missing or out of order ends at records.size() and
 * fails the one ASSERT on the topic screen. The saved preferences are not read back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/BinaryFixture.h"

namespace {

using nlohmann::json;

// The committed script of a returning player who starts a duel from home,
// played by the real binary headless with interstitials paced a second apart.
using HomeDuelScript = stylora::test::BinaryFixture;

TEST_F(HomeDuelScript, TheDuelButtonOpensTheTopicChoiceAfterTheStartInterstitial) {
    ASSERT_EQ(Run("--headless --seed 1 " + DataDir() +
                  " --set-int First_Open=1 --set-int TutPK=1 --set-int ShowInterOpen=99 --set-int TimeInterval=1"
                  " --script " + STYLORA_SOURCE_DIR + "/tests/flows/home_duel.script --trace " +
                  (dir_ / "trace.jsonl").string()),
              0)
        << Read("err.txt");
    const std::vector<json> records = ReadTrace("trace.jsonl");
    auto find = [&](size_t from, auto pred) { return FindRecord(records, from, pred); };
    auto screen = [](const char* name) { return [name](const json& r) { return r["kind"] == "screen" && r["screen"] == name; }; };
    auto interstitial = [](const char* op) {
        // value() gives an empty placement to ad records that carry none, so those simply do not
        // match.
        return [op](const json& r) {
            return r["kind"] == "ad" && r["format"] == "interstitial" && r["op"] == op && r.value("placement", "") == "start_pk";
        };
    };
    const size_t home = find(0, screen("UIHome"));
    const size_t shown = find(home, interstitial("show"));
    const size_t closed = find(shown, interstitial("closed"));
    const size_t topic = find(closed, screen("UIPK"));
    ASSERT_LT(topic, records.size()) << "home, the start_pk interstitial, then the topic choice";
    // The sum is 3.8 seconds, so the ad may show between 3.7 and 3.9 seconds after home.
    EXPECT_NEAR(records[shown]["t"].get<double>() - records[home]["t"].get<double>(), 2.5 + 0.3 + 1, 0.1)
        << "the tap, its press and the cover's second";
    // topic + 1 demands that the event is the record right after the screen.
    EXPECT_EQ(find(topic, [](const json& r) { return r["kind"] == "event" && r["name"] == "start_game_pk"; }), topic + 1);
    for (auto& r : records)
        if (r["kind"] == "log") {
            EXPECT_NE(r["level"], "error") << r.dump();
        }
}

}  // namespace
