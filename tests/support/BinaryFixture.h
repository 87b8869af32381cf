#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace stylora::test {

// The real binary, run in a scratch folder of its own per test; what it
// printed stays in out.txt and err.txt there.
class BinaryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("stylora-" + std::string(info->test_suite_name()) + "-" + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // Made pictures stay in the test's folder, not the user's cache.
        ::setenv("XDG_CACHE_HOME", (dir_ / "cache").c_str(), 1);
        ::setenv("XDG_STATE_HOME", (dir_ / "state").c_str(), 1);  // and the log
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // The player's record from a `prefs dump`, its album (kept in keys of its own) put back in.
    static nlohmann::json StoredPlayer(const nlohmann::json& prefs) {
        nlohmann::json player = nlohmann::json::parse(prefs.at("PlayerData").get<std::string>());
        nlohmann::json album = nlohmann::json::array();
        for (const char* key : {"PlayerAlbum", "PlayerAlbumLog"})
            if (prefs.contains(key))
                for (auto& look : nlohmann::json::parse(prefs[key].get<std::string>())) album.push_back(look);
        for (auto& look : player["ListPlayerSkins"]) album.push_back(look);
        player["ListPlayerSkins"] = album;
        return player;
    }

    std::filesystem::path Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name) << text;
        return dir_ / name;
    }
    // Runs the binary with args; returns its exit code (-1 when it did not exit).
    int Run(const std::string& args) { return System(std::string(STYLORA_BINARY) + " " + args); }
    // Runs a bash script (for Xvfb, xdotool and the binary together).
    int Shell(const std::string& script) { return System("bash " + Write("run.sh", script).string()); }
    std::string Read(const std::string& name) const {
        std::ifstream in(dir_ / name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The JSON Lines records of a trace file in the folder.
    std::vector<nlohmann::json> ReadTrace(const std::string& name) const {
        std::vector<nlohmann::json> records;
        std::ifstream in(dir_ / name);
        for (std::string line; std::getline(in, line);) records.push_back(nlohmann::json::parse(line));
        return records;
    }
    std::string DataDir() const { return "--data-dir " + (dir_ / "data").string(); }
    // The index of the first record from `from` on that pred holds for; records.size() for none.
    template <typename Pred>
    static size_t FindRecord(const std::vector<nlohmann::json>& records, size_t from, Pred pred) {
        for (size_t i = from; i < records.size(); ++i)
            if (pred(records[i])) return i;
        return records.size();
    }

    std::filesystem::path dir_;

private:
    int System(const std::string& command) {
        const std::string cmd = command + " >" + (dir_ / "out.txt").string() + " 2>" + (dir_ / "err.txt").string();
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

}  // namespace stylora::test
