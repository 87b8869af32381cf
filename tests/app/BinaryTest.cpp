#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// The real binary, started headless in a folder of its own.
class BinaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("stylora-bin-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name) << text;
        return dir_ / name;
    }
    // Runs the binary with args; returns the exit code and keeps stdout and stderr.
    int Run(const std::string& args) {
        std::string cmd = std::string(STYLORA_BINARY) + " " + args + " >" + (dir_ / "out.txt").string() + " 2>" +
                          (dir_ / "err.txt").string();
        int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Read(const std::string& name) {
        std::ifstream in(dir_ / name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<nlohmann::json> Trace() {
        std::vector<nlohmann::json> records;
        std::ifstream in(dir_ / "trace.jsonl");
        for (std::string line; std::getline(in, line);) records.push_back(nlohmann::json::parse(line));
        return records;
    }
    std::string Common() { return "--headless --scene Demo --data-dir " + (dir_ / "data").string(); }
    fs::path dir_;
};

TEST_F(BinaryTest, AScriptedTapReachesTheButtonAndTheCountIsStored) {
    auto script = Write("taps.txt", "wait 0.2\ntap DemoCounter.button   # by field\ntap-path Canvas/Demo/DemoButton\n");
    ASSERT_EQ(Run(Common() + " --script " + script.string() + " --trace " + (dir_ / "trace.jsonl").string()), 0)
        << Read("err.txt");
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
    EXPECT_EQ(nlohmann::json::parse(Read("out.txt")), nlohmann::json({{"DemoTaps", 41}, {"Name", "Mia"}}));

    Write("plainfile", "x");
    EXPECT_EQ(Run("--headless --max-seconds 0.1 --data-dir " + (dir_ / "plainfile" / "sub").string()), 2);
    EXPECT_NE(Read("err.txt").find((dir_ / "plainfile").string()), std::string::npos) << Read("err.txt");
    EXPECT_EQ(Run(Common() + " --set-int DemoTaps=many"), 2);
}

}  // namespace
