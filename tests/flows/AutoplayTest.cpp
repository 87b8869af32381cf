/*
 * Runs the game's binary as a separate process and judges it by its exit code, its printed game
 * lines and the player data it stored. Each Run leaves its output in out.txt, so a test reads what
 * it needs before the next Run.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/BinaryFixture.h"

namespace {

using nlohmann::json;

// The bot plays whole games through the real binary, headless: one line per
// game, every game back at home, and the store holds what the lines say.
using Autoplay = stylora::test::BinaryFixture;

// Picks out the lines that match the pattern as a whole. The groups are 1 game, 2 mode, 3 result,
// 4 level, 5 album and 6 ads. The matches point into the strings in keep, so the caller must keep
// it alive and unchanged.
std::vector<std::smatch> GameLines(const std::string& out, std::vector<std::string>& keep) {
    static const std::regex line(R"(game (\d+): mode (duel|special|live), result (win|lose), level (\d+), album (\d+), ads seen (\d+))");
    std::vector<std::smatch> games;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);) keep.push_back(l);
    // Matching waits until keep is full, as a later push_back could move the strings and leave
    // earlier matches dangling.
    for (const std::string& l : keep)
        if (std::smatch m; std::regex_match(l, m, line)) games.push_back(m);
    return games;
}

TEST_F(Autoplay, ThreeGamesEndAtHomeWithALineEach) {
    ASSERT_EQ(Run("--headless --autoplay 3 --seed 3 " + DataDir()), 0) << Read("err.txt");
    std::vector<std::string> lines;
    const auto games = GameLines(Read("out.txt"), lines);
    ASSERT_EQ(games.size(), 3u) << Read("out.txt");
    EXPECT_EQ(games[0][2], "duel") << "a fresh install's first game is the duel";
    ASSERT_EQ(Run("prefs dump " + DataDir()), 0) << Read("err.txt");
    const json player = StoredPlayer(json::parse(Read("out.txt")));
    EXPECT_EQ(player["level"], std::stoi(games[2][4]));
    EXPECT_EQ(player["ListPlayerSkins"].size(), std::stoul(games[2][5]));
}

TEST_F(Autoplay, TheSoakPlaysUnderFaultsAndASeedReplaysTheRun) {
    const std::string args = "--headless --autoplay 4 --soak --seed 11 ";
    ASSERT_EQ(Run(args + "--data-dir " + (dir_ / "a").string()), 0) << Read("err.txt");
    const std::string first = Read("out.txt");
    // A second data directory keeps the first run's progress out of the replay.
    ASSERT_EQ(Run(args + "--data-dir " + (dir_ / "b").string()), 0) << Read("err.txt");
    EXPECT_EQ(Read("out.txt"), first);
    std::vector<std::string> lines;
    EXPECT_EQ(GameLines(first, lines).size(), 4u) << first;
}

}  // namespace
