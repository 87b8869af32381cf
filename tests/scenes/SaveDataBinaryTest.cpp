/*
 * Starts the game binary on data folders seeded with bad player records and checks that it still
 * starts and keeps the old text. Each test writes the record straight into the preference store,
 * runs the game headless with a trace, then runs the binary again to dump the preferences. The
 * trace tells what happened during play, and the dump tells what was left on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Prefs.h"
#include "support/BinaryFixture.h"

namespace {

namespace fs = std::filesystem;

using SaveDataBinaryTest = stylora::test::BinaryFixture;  // the headless game on a data folder of its own

TEST_F(SaveDataBinaryTest, CorruptStoredRecordIsKeptAsideAndTheGameStarts) {
    // A data folder holding a damaged record, left by an earlier run.
    stylora::SqlitePrefsBackend::Open(dir_ / "data")->Set("PlayerData", std::string(R"({"level":3,"skins":[)"));
    const std::string trace = (dir_ / "trace.jsonl").string();
    ASSERT_EQ(Run("--headless --max-seconds 10 " + DataDir() + " --trace " + trace), 0) << Read("err.txt");

    bool reachedGamePlay = false, loggedError = false;
    // The trace holds one JSON object per line, so each line is parsed on its own.
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        auto r = nlohmann::json::parse(line);
        if (r["kind"] == "scene" && r["name"] == "GamePlay") reachedGamePlay = true;
        if (r["kind"] == "log" && r["level"] == "error" &&
            r["text"].get<std::string>().find("PlayerDataBackup") != std::string::npos)
            loggedError = true;
    }
    EXPECT_TRUE(reachedGamePlay);
    EXPECT_TRUE(loggedError);

    ASSERT_EQ(Run("prefs dump " + DataDir()), 0) << Read("err.txt");
    auto prefs = nlohmann::json::parse(Read("out.txt"));
    // The backup must match the damaged text exactly. The default "" turns a missing key into a
    // failed comparison instead of an exception.
    EXPECT_EQ(prefs.value("PlayerDataBackup", ""), R"({"level":3,"skins":[)");
    EXPECT_FALSE(prefs.contains("PlayerData"));
}

TEST_F(SaveDataBinaryTest, RecordMendedAtLoadKeepsItsTextAsBackupAndTheFirstDuelPlays) {
    // A look-set progress below the first look set once left the stage without buttons on every start.
    const std::string texts[] = {R"({"ListSkinOrders":[{"idTopic":1,"idSkin":-1}]})", R"({"level":"12"})",
                                 R"({"level":18446744073709551615})"};
    // The texts cover an index of -1, a number stored as a string, and 2^64 - 1, which no signed
    // 64-bit integer can hold. Each gets its own folder, so one case's backup cannot satisfy the
    // next.
    for (size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(texts[i]);
        const std::string data = "--data-dir " + (dir_ / ("data" + std::to_string(i))).string();
        stylora::SqlitePrefsBackend::Open(dir_ / ("data" + std::to_string(i)))->Set("PlayerData", texts[i]);
        const std::string trace = "trace" + std::to_string(i) + ".jsonl";
        ASSERT_EQ(Run("--headless " + data + " --script " + STYLORA_SOURCE_DIR + "/tests/flows/first_game.script --trace " +
                      (dir_ / trace).string()),
                  0)
            << Read("err.txt");
        int picks = 0, warnings = 0;
        for (const auto& r : ReadTrace(trace)) {
            // The record is const, where operator[] requires the key to exist, so kind is tested
            // before the fields that belong to it. Each true result adds one.
            picks += r["kind"] == "stage" && r["op"] == "pick";
            warnings += r["kind"] == "log" && r["level"] == "warning" &&
                        r["text"].get<std::string>().rfind("stored PlayerData", 0) == 0;
        }
        EXPECT_EQ(picks, 6);
        // The rfind call with position 0 is a prefix test, so a warning that merely mentions the
        // record elsewhere is not counted.
        EXPECT_EQ(warnings, 1);
        ASSERT_EQ(Run("prefs dump " + data), 0) << Read("err.txt");
        EXPECT_EQ(nlohmann::json::parse(Read("out.txt")).value("PlayerDataBackup", ""), texts[i]);
    }
}

}  // namespace
