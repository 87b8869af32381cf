/*
 * Starts the built program as a process of its own and judges it by exit code, error text, trace
 * records and stored settings. A game run and a later "prefs dump" are pointed at the same data
 * folder, which shows that values outlive the process. Scripts and traces are files in the test's
 * folder, so a trace is read only after the run that wrote it has ended.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/BinaryFixture.h"

namespace {

namespace fs = std::filesystem;

// The real binary, started headless in a folder of its own.
class BinaryTest : public stylora::test::BinaryFixture {
protected:
    std::vector<nlohmann::json> Trace() { return ReadTrace("trace.jsonl"); }
    // Options shared by the Demo runs. A test that needs another scene builds its own line, as
    // this one already names Demo.
    std::string Common() { return "--headless --scene Demo " + DataDir(); }
};

TEST_F(BinaryTest, AScriptedTapReachesTheButtonAndTheCountIsStored) {
    // The same button is tapped twice, once found through the field that holds it and once through
    // its path in the scene, so the count must end at 2.
    auto script = Write("taps.txt", "wait 0.2\ntap DemoCounter.button   # by field\ntap-path Canvas/Demo/DemoButton\n");
    ASSERT_EQ(Run(Common() + " --script " + script.string() + " --trace " + (dir_ / "trace.jsonl").string()), 0)
        << Read("err.txt");
    // lastCount keeps the newest stored value and taps counts only those that ended in a click, so
    // a tap that hit nothing fails the test even if the count is right.
    int lastCount = 0, taps = 0;
    for (auto& r : Trace()) {
        ASSERT_TRUE(r.contains("t") && r.contains("kind"));
        if (r["kind"] == "prefs" && r["key"] == "DemoTaps") lastCount = r["value"];
        if (r["kind"] == "tap" && r["outcome"] == "clicked") ++taps;
    }
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(lastCount, 2);
    ASSERT_EQ(Run("prefs dump --data-dir " + (dir_ / "data").string()), 0) << Read("err.txt");
    EXPECT_EQ(nlohmann::json::parse(Read("out.txt"))["DemoTaps"], 2) << "the count survives the process";
}

TEST_F(BinaryTest, BadScriptsStopWithTheLineAndExitCodeThree) {
    // The number in each message is the script line, counted from 1: a slip after "wait 0.1" is
    // reported as ":2:".
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"wait 0.1\njump high\n", ":2: unknown command \"jump\""},
        {"wait 0.1\ntap DemoCounter.nope\n", ":2: tap: DemoCounter has no field \"nope\""},
        {"until active Missing.field 0.5\n", ":1: until: timed out"},
        {"wait\n", ":1: wrong number of arguments"},
    };
    for (auto& c : cases) {
        auto script = Write("bad.txt", c.script);
        EXPECT_EQ(Run(Common() + " --script " + script.string()), 3) << c.script;
        EXPECT_NE(Read("err.txt").find(c.message), std::string::npos) << Read("err.txt");
    }
}

TEST_F(BinaryTest, SettingsFromTheCommandLineAndAnUnusableDataFolder) {
    ASSERT_EQ(Run(Common() + " --max-seconds 0.1 --set-int DemoTaps=41 --set-string Name=Mia"), 0) << Read("err.txt");
    ASSERT_EQ(Run("prefs dump --data-dir " + (dir_ / "data").string()), 0);
    // The whole object is compared, so a setting stored beyond these two fails as well.
    EXPECT_EQ(nlohmann::json::parse(Read("out.txt")), nlohmann::json({{"DemoTaps", 41}, {"Name", "Mia"}}));

    Write("plainfile", "x");
    // A folder cannot be made beneath a plain file, so the run ends with 2 and the message names
    // the file in the way.
    EXPECT_EQ(Run("--headless --max-seconds 0.1 --data-dir " + (dir_ / "plainfile" / "sub").string()), 2);
    EXPECT_NE(Read("err.txt").find((dir_ / "plainfile").string()), std::string::npos) << Read("err.txt");
    // A bad option value gives 2, whereas a bad script gives 3.
    EXPECT_EQ(Run(Common() + " --set-int DemoTaps=many"), 2);
}

// --scene: the help lists every scene; an unknown one is refused in one line;
// "GamePlay" starts through the start-up scene, which makes its managers.
TEST_F(BinaryTest, StartScenesAreListedCheckedAndGamePlayGetsItsManagers) {
    ASSERT_EQ(Run("--help"), 0);
    // The leading line break and two spaces tie the match to the start of a list entry, so a scene
    // name elsewhere in the help does not count.
    for (const char* line : {"\n  Loading ", "\n  GamePlay ", "\n  Demo ", "\n  Characters "})
        EXPECT_NE(Read("out.txt").find(line), std::string::npos) << line << " in\n" << Read("out.txt");

    EXPECT_EQ(Run("--headless " + DataDir() + " --scene Nope"), 2);
    EXPECT_EQ(Read("err.txt").substr(0, Read("err.txt").find('\n')),
              "--scene: no scene named \"Nope\" (Loading, GamePlay, Demo, Characters, SampleScene)");

    // The fixed seed keeps the run repeatable, and nine seconds leave time to pass from Loading to
    // GamePlay.
    ASSERT_EQ(Run("--headless --seed 1 " + DataDir() + " --scene GamePlay --max-seconds 9 --trace " +
                  (dir_ / "trace.jsonl").string()),
              0)
        << Read("err.txt");
    std::vector<std::string> scenes, screens;
    for (auto& r : Trace()) {
        if (r["kind"] == "scene") scenes.push_back(r["name"]);
        if (r["kind"] == "screen") screens.push_back(r["screen"]);
        // One log record at error level is enough to fail, even when scenes and screens are right.
        if (r["kind"] == "log") {
            EXPECT_NE(r["level"], "error") << r.dump();
        }
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"Loading", "GamePlay"}));
    EXPECT_EQ(screens, (std::vector<std::string>{"UIWearClothesMain"})) << "a fresh install's first duel";
}

}  // namespace
