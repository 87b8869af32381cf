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
    EXPECT_EQ(prefs.value("PlayerDataBackup", ""), R"({"level":3,"skins":[)");
    EXPECT_FALSE(prefs.contains("PlayerData"));
}

}  // namespace
