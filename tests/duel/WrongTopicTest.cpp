#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/StageFixture.h"

namespace stylora {
namespace {

// Which game the stage plays; the wrong item of each turn must come from a
// topic other than the duel's own, whichever seed the game runs on.
struct Game {
    const char* name;
    ModePlay mode;
    int topic;
    bool firstGame;  // the scene's wrong-topic pool, before the first show
};
void PrintTo(const Game& g, std::ostream* os) { *os << g.name; }

class WrongTopic : public test::StageFixture, public ::testing::WithParamInterface<std::tuple<Game, uint32_t>> {
protected:
    // The topic whose look set a worn slot skin ("Party6/Hair") comes from.
    int TopicOfPiece(const std::string& piece) {
        const std::string lookSet = piece.substr(0, piece.find('/'));
        const auto& topics = DataManager::Instance()->skinAssets.topics;
        for (size_t t = 0; t < topics.size(); ++t)
            for (const auto& set : topics[t].Skins)
                if (set.nameTopic == lookSet) return static_cast<int>(t);
        ADD_FAILURE() << lookSet << " is in no topic";
        return -1;
    }
};

TEST_P(WrongTopic, TheWrongItemOfEveryTurnComesFromAnotherTopic) {
    const auto& [game, seed] = GetParam();
    h.engine().random().Seed(seed);
    if (game.firstGame) Start();
    else StartMode(game.mode, game.topic);
    ASSERT_EQ(h.game().session.idTopic, game.topic);

    std::set<int> wrongTopics;
    for (int turn = 0; turn < 6; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn + 1));
        WaitForButtons();
        const int offered = stage().ranFail;
        Tap(1 - stage().ran);  // the wrong item: worn at once
        const int worn = TopicOfPiece(h.game().session.worn.at(static_cast<size_t>(turn)));
        EXPECT_NE(worn, game.topic) << "the wrong item is a piece of the duel's own topic";
        EXPECT_EQ(worn, offered) << "the piece worn is the wrong item on offer";
        wrongTopics.insert(worn);
    }
    EXPECT_EQ(stage().amountRight, 0);
    EXPECT_GE(wrongTopics.size(), 2u) << "the wrong topics are drawn, not fixed";
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

INSTANTIATE_TEST_SUITE_P(
    SeveralSeeds, WrongTopic,
    ::testing::Combine(::testing::Values(Game{"FirstDuelOnBeach", ModePlay::MainMode, 1, true},
                                         Game{"LaterDuelOnFairyTale", ModePlay::MainMode, 4, false},
                                         Game{"LiveOnBar", ModePlay::LiveMode, 0, false}),
                       ::testing::Values(1u, 2u, 3u, 4u, 5u)),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_Seed" + std::to_string(std::get<1>(info.param)); });

}  // namespace
}  // namespace stylora
