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

}  // namespace
