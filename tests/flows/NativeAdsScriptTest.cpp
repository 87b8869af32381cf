#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/BinaryFixture.h"

namespace {

using nlohmann::json;

// The first stage with "NativeOnOff" = 1, played by the real binary: native
// loads start before the consent flow has run (so the first is not
// personalised), the stage's unit records an impression, is paid, and a tap
// on its call to action is a click.
class NativeAdsScript : public stylora::test::BinaryFixture {
protected:
    std::vector<json> NativeRecords(const std::string& consent) {
        EXPECT_EQ(Run("--headless --seed 1 " + DataDir() + " --set-int NativeOnOff=1 --consent " + consent +
                      " --script " + STYLORA_SOURCE_DIR + "/tests/flows/native_ads.script --trace " +
                      (dir_ / "trace.jsonl").string()),
                  0)
            << Read("err.txt");
        std::vector<json> native;
        for (const json& r : ReadTrace("trace.jsonl"))
            if (r["kind"] == "ad" && r.value("format", "") == "native") native.push_back(r);
        return native;
    }
    static int Count(const std::vector<json>& records, const std::string& op) {
        int n = 0;
        for (auto& r : records) n += r["op"] == op;
        return n;
    }
};

TEST_F(NativeAdsScript, TheStageUnitLoadsIsPaidForAndTakesAClick) {
    const std::vector<json> native = NativeRecords("accept");
    ASSERT_FALSE(native.empty());
    EXPECT_EQ(native.front()["op"], "load");
    EXPECT_EQ(native.front()["personalised"], false) << "asked before any consent was stored";
    EXPECT_GE(Count(native, "loaded"), 1);
    EXPECT_EQ(Count(native, "impression"), 1);
    EXPECT_EQ(Count(native, "paid"), 1);
    ASSERT_EQ(Count(native, "click"), 1);
    for (auto& r : native)
        if (r["op"] == "click") {
            EXPECT_EQ(r["asset"], "call_to_action");
        }
    bool personalisedLater = false;
    for (auto& r : native) personalisedLater |= r["op"] == "load" && r["personalised"] == true;
    EXPECT_TRUE(personalisedLater) << "the refill after consent was given";
    EXPECT_NE(Read("trace.jsonl").find("\"ad_impression\""), std::string::npos) << "the normal unit reports revenue";
}

TEST_F(NativeAdsScript, RefusedConsentKeepsEveryRequestNonPersonalised) {
    const std::vector<json> native = NativeRecords("decline");
    ASSERT_GE(Count(native, "load"), 2);
    for (auto& r : native)
        if (r["op"] == "load") {
            EXPECT_EQ(r["personalised"], false);
        }
}

// A returning player's home with native ads on and the native-button timer
// due early: the banner unit's ad is loaded and shown, the native duel button
// replaces the duel button, and its tap is a click on the ad that still
// opens the topic choice.
TEST_F(NativeAdsScript, TheHomeNativeDuelButtonIsAClickAndStartsTheDuel) {
    const std::string level4 = R"(PlayerData={"level":4,"level_live":2,"fillNewMode":3,"skins":["","","","","",""]})";
    ASSERT_EQ(Run("--headless --seed 1 " + DataDir() +
                  " --set-int First_Open=1 --set-int TutPK=1 --set-int TutBubble=1 --set-int TutDance=1 --set-string '" +
                  level4 + "' --remote-config " + STYLORA_SOURCE_DIR + "/tests/flows/native_home.json" +
                  " --ad interstitial=none --script " + STYLORA_SOURCE_DIR + "/tests/flows/native_home.script --trace " +
                  (dir_ / "trace.jsonl").string()),
              0)
        << Read("err.txt");
    const std::vector<json> records = ReadTrace("trace.jsonl");
    auto native = [](const char* op) {
        return [op](const json& r) { return r["kind"] == "ad" && r.value("format", "") == "native" && r["op"] == op; };
    };
    auto screen = [](const char* name) { return [name](const json& r) { return r["kind"] == "screen" && r["screen"] == name; }; };
    const size_t home = FindRecord(records, 0, screen("UIHome"));
    const size_t impression = FindRecord(records, home, native("impression"));
    const size_t click = FindRecord(records, impression, native("click"));
    const size_t topic = FindRecord(records, click, screen("UIPK"));
    ASSERT_LT(topic, records.size()) << "home, the unit's impression, the click, then the topic choice";
    EXPECT_EQ(records[click]["asset"], "headline") << "the native duel button is the ad's headline view";
    EXPECT_LT(FindRecord(records, 0, native("loaded")), impression);
    const size_t tap = FindRecord(records, home, [](const json& r) { return r["kind"] == "tap"; });
    ASSERT_LT(tap, records.size());
    EXPECT_EQ(records[tap]["target"], "UIHome.btnNativePk");
    for (auto& r : records)
        if (r["kind"] == "log") {
            EXPECT_NE(r["level"], "error") << r.dump();
        }
}

}  // namespace
