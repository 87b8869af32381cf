/*
 * Plays the way from the topic choice to the stage in the real binary and checks that the stage
 * opens with the topic that was drawn. Play runs the script with a seed and extra options and
 * returns the trace; Find locates records in it, and StageTopic reads the topic the stage itself
 * reported. The first test compares that with the topic named in the start event, the second
 * repeats the run over four seeds with UnlockSkin set.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/BinaryFixture.h"

namespace {

using nlohmann::json;

// The committed topic choice script, played by the real binary headless:
// home's duel button, the rival and topic draws, Start through the
// interstitial into the main dress-up stage of the drawn topic.
class TopicChoiceScript : public stylora::test::BinaryFixture {
protected:
    std::vector<json> Play(int seed, const std::string& extra) {
        // A method that returns a value cannot use ASSERT, so a failed run is reported here and
        // the trace is read regardless.
        EXPECT_EQ(Run("--headless " + DataDir() + " --seed " + std::to_string(seed) +
                      " --set-int First_Open=1 --set-int TimeInterval=1 --ad interstitial=ready " + extra +
                      " --script " + STYLORA_SOURCE_DIR + "/tests/flows/topic_choice.script --trace " +
                      (dir_ / "trace.jsonl").string()),
                  0)
            << Read("err.txt");
        return ReadTrace("trace.jsonl");
    }
    static size_t Find(const std::vector<json>& records, size_t from, const std::function<bool(const json&)>& pred) {
        for (size_t i = from; i < records.size(); ++i)
            if (pred(records[i])) return i;
        return records.size();
    }
    // The topic the stage plays, from its start event.
    static std::string StageTopic(const std::vector<json>& records) {
        size_t i = Find(records, 0, [](const json& r) { return r["kind"] == "event" && r["name"] == "game_pk_details"; });
        // A trace without the event gives an empty string, which then fails the comparison in the
        // test instead of indexing past the end.
        return i < records.size() ? records[i]["params"]["topic"].get<std::string>() : "";
    }
};

TEST_F(TopicChoiceScript, StartShowsTheInterstitialAndOpensTheStageOfTheDrawnTopic) {
    const std::vector<json> records = Play(3, "");
    const size_t pk = Find(records, 0, [](const json& r) { return r["kind"] == "screen" && r["screen"] == "UIPK"; });
    const size_t shown = Find(records, pk, [](const json& r) {
        return r["kind"] == "ad" && r["format"] == "interstitial" && r["op"] == "closed" && r["placement"] == "start_topic_pk";
    });
    const size_t stage = Find(records, shown, [](const json& r) { return r["kind"] == "screen" && r["screen"] == "UIWearClothesMain"; });
    // The search starts at the topic choice and not at the interstitial, so the event's place
    // relative to the ad is left open.
    const size_t start = Find(records, pk, [](const json& r) {
        return r["kind"] == "event" && r["name"].get<std::string>().rfind("start_pk_", 0) == 0;
    });
    ASSERT_LT(stage, records.size()) << "the interstitial closes, then the stage opens";
    ASSERT_LT(start, records.size());
    // The prefix start_pk_ has 9 characters, so "start_pk_fairy tale" leaves "fairy tale".
    const std::string topic = records[start]["name"].get<std::string>().substr(9);
    EXPECT_EQ(StageTopic(records), topic) << "the stage plays the topic the choice drew";
    for (auto& r : records)
        if (r["kind"] == "log") {
            EXPECT_NE(r["level"], "error") << r.dump();
        }
}

TEST_F(TopicChoiceScript, AfterTheSpecialModeEveryDrawIsFairyTale) {
    for (int seed : {1, 2, 3, 4}) {
        const std::vector<json> records = Play(seed, "--set-int UnlockSkin=1");
        EXPECT_EQ(StageTopic(records), "fairy tale") << "seed " << seed;
        EXPECT_LT(Find(records, 0, [](const json& r) { return r["kind"] == "event" && r["name"] == "start_pk_fairy tale"; }),
                  records.size());
    }
}

}  // namespace
