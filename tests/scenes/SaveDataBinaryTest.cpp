#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/Prefs.h"

namespace {

namespace fs = std::filesystem;

// The headless game on a data folder of its own.
class SaveDataBinaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("stylora-save-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    int Run(const std::string& args) {
        const std::string cmd = std::string(STYLORA_BINARY) + " " + args + " >" + (dir_ / "out.txt").string() +
                                " 2>" + (dir_ / "err.txt").string();
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Read(const std::string& name) {
        std::ifstream in(dir_ / name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string Data() { return "--data-dir " + (dir_ / "data").string(); }
    fs::path dir_;
};

TEST_F(SaveDataBinaryTest, CorruptStoredRecordIsKeptAsideAndTheGameStarts) {
    // A data folder holding a damaged record, left by an earlier run.
    stylora::SqlitePrefsBackend::Open(dir_ / "data")->Set("PlayerData", std::string(R"({"level":3,"skins":[)"));
    const std::string trace = (dir_ / "trace.jsonl").string();
    ASSERT_EQ(Run("--headless --max-seconds 10 " + Data() + " --trace " + trace), 0) << Read("err.txt");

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

    ASSERT_EQ(Run("prefs dump " + Data()), 0) << Read("err.txt");
    auto prefs = nlohmann::json::parse(Read("out.txt"));
    EXPECT_EQ(prefs.value("PlayerDataBackup", ""), R"({"level":3,"skins":[)");
    EXPECT_FALSE(prefs.contains("PlayerData"));
}

}  // namespace
