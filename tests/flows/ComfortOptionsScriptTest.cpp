/*
 * Runs the game binary headless twice with one script and one data folder. Each run is checked two
 * ways: the popup's contents come from the trace's inspect records, and the stored values from a
 * preferences dump made afterwards. The second run starts from what the first one left behind, so
 * the order of runs and dumps matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/BinaryFixture.h"

namespace {

using nlohmann::json;

// The comfort switches played through the real binary twice on one data
// folder: a tap stores its option, and the next start shows it as stored.
using ComfortOptionsScript = stylora::test::BinaryFixture;

constexpr const char* kOptions[] = {"ReducedMotion", "LargerText", "ColourSafe"};

TEST_F(ComfortOptionsScript, EachSwitchIsStoredAndSurvivesARestart) {
    // Ends right after "--trace " so that each run adds its own file name; the seed, options and
    // script stay the same for both.
    const std::string run = "--headless " + DataDir() +
                            " --seed 1 --set-int First_Open=1 --set-int TutPK=1 --set-int ShowInterOpen=99 --script " +
                            STYLORA_SOURCE_DIR + "/tests/flows/comfort_switches.script --trace ";
    auto popups = [&](const std::string& trace) {
        std::vector<json> shown;
        for (const json& r : ReadTrace(trace))
            if (r["kind"] == "inspect") shown.push_back(r["shown"]);
        return shown;
    };
    auto isOn = [](const json& shown, const char* option) {
        // Both names are looked up, so a switch that shows neither state, or both at once, fails
        // here instead of passing for off.
        const bool on = shown.contains(std::string(option) + "/On"), off = shown.contains(std::string(option) + "/Off");
        EXPECT_NE(on, off) << option << " shows one state";
        return on;
    };

    ASSERT_EQ(Run(run + (dir_ / "first.jsonl").string()), 0) << Read("err.txt");
    std::vector<json> first = popups("first.jsonl");
    // Trace order is kept, so index 0 is the popup before the taps and index 1 the popup after
    // them.
    ASSERT_EQ(first.size(), 2u);
    for (const char* option : kOptions) {
        EXPECT_FALSE(isOn(first[0], option)) << option << " is off on a fresh install";
        EXPECT_TRUE(isOn(first[1], option)) << option;
    }
    ASSERT_EQ(Run("prefs dump " + DataDir()), 0) << Read("err.txt");
    const json prefs = json::parse(Read("out.txt"));
    for (const char* option : kOptions) EXPECT_EQ(prefs[option], 1) << option;

    // After a restart the popup opens showing them on; the same taps turn them off.
    ASSERT_EQ(Run(run + (dir_ / "second.jsonl").string()), 0) << Read("err.txt");
    std::vector<json> second = popups("second.jsonl");
    ASSERT_EQ(second.size(), 2u);
    for (const char* option : kOptions) {
        EXPECT_TRUE(isOn(second[0], option)) << option << " after the restart";
        EXPECT_FALSE(isOn(second[1], option)) << option;
    }
    ASSERT_EQ(Run("prefs dump " + DataDir()), 0) << Read("err.txt");
    // Off has to be stored as a 0: a key missing from the dump would read as null, which does not
    // equal 0.
    for (const char* option : kOptions) EXPECT_EQ(json::parse(Read("out.txt"))[option], 0) << option;
}

}  // namespace
