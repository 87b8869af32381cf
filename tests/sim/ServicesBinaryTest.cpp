/*
 * Runs the whole program with command-line options and judges its services from outside, by exit
 * code, error text and the JSON records it traces. Each run replaces the records in the fixture,
 * and the tests search them by index, so a larger index means a later event and order can be
 * checked by comparing numbers. What a run stores in the test's folder is still there for the next
 * run of the same test, which the remembered consent answer relies on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "support/BinaryFixture.h"

namespace {

namespace fs = std::filesystem;

// The real binary, headless from the first scene, in a folder of its own.
class ServicesBinaryTest : public stylora::test::BinaryFixture {
protected:
    // Hides the fixture's own Run so that every run here gets the data folder and a trace at
    // t.jsonl. The records are read back whatever the exit code, so an index found before a call
    // means nothing after it.
    int Run(const std::string& args) {
        const int code = BinaryFixture::Run("--headless " + DataDir() + " --trace " + (dir_ / "t.jsonl").string() + " " + args);
        records_ = ReadTrace("t.jsonl");
        return code;
    }
    std::string Err() { return Read("err.txt"); }
    // Index of the first record matching, or -1.
    int Find(const std::function<bool(const nlohmann::json&)>& match) const {
        for (size_t i = 0; i < records_.size(); ++i)
            if (match(records_[i])) return static_cast<int>(i);
        return -1;
    }
    // Format is read with a default because start-up records such as "initialized" may carry none.
    // The other keys use the const operator[], which requires the key to exist, so kind is tested
    // first and && stops before a record of another kind is asked for them.
    int Ad(const std::string& network, const std::string& format, const std::string& op) const {
        return Find([&](auto& r) {
            return r["kind"] == "ad" && r["network"] == network && r.value("format", "") == format && r["op"] == op;
        });
    }
    std::vector<nlohmann::json> records_;
};

TEST_F(ServicesBinaryTest, AcceptedConsentStartsTheAdsAndTheStartUpAdLeadsIntoTheGame) {
    ASSERT_EQ(Run("--ad interstitial=ready --consent accept --max-seconds 10"), 0) << Err();
    const int consent = Find([](auto& r) { return r["kind"] == "consent" && r["op"] == "form"; });
    const int mediation = Find([](auto& r) { return r["kind"] == "ad" && r["op"] == "initialized" && r["network"] == "mediation"; });
    const int interLoaded = Ad("mediation", "interstitial", "loaded");
    const int filled = Find([](auto& r) { return r["kind"] == "loading" && r["op"] == "filled"; });
    const int decision = Find([](auto& r) { return r["kind"] == "loading" && r["op"] == "startup_ad"; });
    const int game = Find([](auto& r) { return r["kind"] == "scene" && r["name"] == "GamePlay"; });
    // Must hold before consent is used as an index. Each later step has to exceed the one before,
    // so a record that was never written, found as -1, fails the order as well.
    ASSERT_GE(consent, 0);
    EXPECT_EQ(records_[consent]["result"], "agreed");
    EXPECT_GT(mediation, consent);
    EXPECT_GT(interLoaded, mediation);
    // Only the presence of the second network's ad is checked; its place in the sequence is left
    // open.
    EXPECT_GE(Ad("admob", "app-open", "loaded"), 0);
    EXPECT_GT(filled, interLoaded);
    EXPECT_GT(decision, filled);
    EXPECT_EQ(records_[decision]["decision"], "interstitial");
    EXPECT_GT(game, decision);
    EXPECT_GE(Find([](auto& r) { return r["kind"] == "prefs" && r["key"] == "CMPConsent" && r["value"] == 1; }), 0);
    EXPECT_GE(Find([](auto& r) { return r["kind"] == "event" && r["name"] == "consent_click"; }), 0);
    EXPECT_TRUE(fs::exists(dir_ / "data" / "services.jsonl")) << "analytics and attribution records kept";
}

TEST_F(ServicesBinaryTest, DeclinedConsentLoadsNoAdAndIsRemembered) {
    ASSERT_EQ(Run("--consent decline --max-seconds 6"), 0) << Err();
    // Native ads load without waiting for consent, non-personalised.
    for (auto& r : records_) {
        // The || skips records of other kinds before op is read. Below, personalised defaults to
        // true, so a load that does not state it fails.
        if (r["kind"] != "ad" || r["op"] != "load") continue;
        EXPECT_EQ(r["format"], "native") << r.dump();
        EXPECT_EQ(r.value("personalised", true), false) << r.dump();
    }
    EXPECT_GE(Find([](auto& r) { return r["kind"] == "prefs" && r["key"] == "CMPConsent" && r["value"] == 2; }), 0);
    EXPECT_GE(Find([](auto& r) { return r["kind"] == "scene" && r["name"] == "GamePlay"; }), 0);

    // Same folder, opposite answer: had the form come up again, it would have left a consent
    // record.
    ASSERT_EQ(Run("--consent accept --max-seconds 2"), 0) << Err();
    EXPECT_EQ(Find([](auto& r) { return r["kind"] == "consent"; }), -1) << "not asked again";
}

TEST_F(ServicesBinaryTest, OptionsAndScriptCommandsSwitchTheSimulations) {
    ASSERT_EQ(Run("--ad admob-interstitial=none --ad app-open=fail-display --max-seconds 10 --offline"), 0) << Err();
    const int decision = Find([](auto& r) { return r["kind"] == "loading" && r["op"] == "startup_ad"; });
    ASSERT_GE(decision, 0);
    EXPECT_EQ(records_[decision]["decision"], "offline");

    // The temporary stream is destroyed at the end of the statement, so the script is written out
    // and closed before the program opens it.
    std::ofstream(dir_ / "s.txt") << "ad app-open=none\nwait 1\n";
    EXPECT_EQ(Run("--script " + (dir_ / "s.txt").string()), 0) << Err();
    std::ofstream(dir_ / "bad.txt") << "wait 0.1\nad popup=ready\n";
    // A script error ends with 3 and names the script line, here the second; a bad command-line
    // option ends with 2.
    EXPECT_EQ(Run("--script " + (dir_ / "bad.txt").string()), 3);
    EXPECT_NE(Err().find(":2: ad: unknown ad format \"popup\""), std::string::npos) << Err();
    EXPECT_EQ(Run("--ad banner=maybe"), 2);
    EXPECT_NE(Err().find("--ad banner=maybe"), std::string::npos) << Err();
}

TEST_F(ServicesBinaryTest, RemoteValuesFromAFileReachTheSettings) {
    std::ofstream(dir_ / "remote.json") << R"({"TimeInterval": 12.9, "ShowInter": 1, "ShowInterOpen": 5,
        "ShowBanner": 1, "TimeFill": 2, "TypeBanner": 1, "BannerId": "", "InterId": "", "OpenAdsIdAdmob": "",
        "RewardId": "", "NativeIdNormal": "", "NativeIdBanner": "", "NativeOnOff": 0, "TimeMinInitNaAds": 40,
        "TimeMaxInitNaAds": 60, "TimeLoopNaAds": 50, "Random2ButtonNative": 30})";
    ASSERT_EQ(Run("--remote-config " + (dir_ / "remote.json").string() + " --max-seconds 1"), 0) << Err();
    // 12.9 has to arrive as 12: the fraction is cut off, not rounded up to 13.
    EXPECT_GE(Find([](auto& r) { return r["kind"] == "prefs" && r["key"] == "TimeInterval" && r["value"] == 12; }), 0);
    EXPECT_GE(Find([](auto& r) { return r["kind"] == "prefs" && r["key"] == "TimeFill" && r["value"] == 2; }), 0);
}

}  // namespace
