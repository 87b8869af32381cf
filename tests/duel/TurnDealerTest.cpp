#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "content/SkinAsset.h"
#include "core/DuelSession.h"
#include "core/ModeRules.h"
#include "core/PlayerData.h"
#include "duel/TurnDealer.h"
#include "platform/Random.h"

namespace stylora {
namespace {

// A dealer over a small catalogue of its own: no scene, no engine.
struct Table {
    Random random;
    ModeRules rules{.mode = ModePlay::MainMode};
    SkinAsset catalogue;
    PlayerData player;
    DuelSession session;

    // Three topics of six look sets; `locked` are the duel topic's (topic 1) locked ones.
    explicit Table(uint32_t seed = 1, std::vector<int> locked = {}) : random(seed) {
        catalogue.topics.resize(3);
        for (auto& topic : catalogue.topics) topic.Skins.resize(6);
        for (int set : locked) catalogue.topics[1].Skins.at(static_cast<size_t>(set)).isLock = true;
        session.idTopic = 1;
    }
    TurnDealer Dealer() { return TurnDealer(random, rules, catalogue, player, session); }
};

// A seed deals the same game: each turn draws its side and then its wrong
// topic, and nothing else, so the stage's later draws stay where they were.
TEST(TurnDealer, EachTurnDrawsItsSideThenItsWrongTopicAndNothingElse) {
    const std::vector<int> pool = {0, 2, 5, 6};
    for (uint32_t seed : {1u, 7u, 42u, 2027u}) {
        Table t(seed);
        TurnDealer dealer = t.Dealer();
        Random expected(seed);
        EXPECT_EQ(dealer.DrawVideoTurn(), expected.Int(0, 4)) << "seed " << seed;
        for (int count = 0; count < 6; ++count) {
            const DealtTurn turn = dealer.Deal(count, 9, pool);
            const Side correct = expected.Int(0, 1) == 1 ? Side::Right : Side::Left;
            const int wrong = pool.at(static_cast<size_t>(expected.Index(static_cast<int>(pool.size()))));
            EXPECT_EQ(turn.correct, correct) << "seed " << seed << " turn " << count;
            EXPECT_EQ(turn.wrongTopic, wrong) << "seed " << seed << " turn " << count;
            EXPECT_EQ(turn.TopicOn(correct, 1), 1);
            EXPECT_EQ(turn.TopicOn(Other(correct), 1), wrong);
        }
        EXPECT_EQ(t.random.Int(0, 1 << 30), expected.Int(0, 1 << 30)) << "seed " << seed;
    }
}

TEST(TurnDealer, AnEmptyWrongTopicPoolOrATopicWithNoUnlockedLookSetIsRefused) {
    Table t(1, {0, 1, 2, 3, 4, 5});
    TurnDealer dealer = t.Dealer();
    EXPECT_THROW(dealer.Deal(0, 0, {}), std::out_of_range);
    EXPECT_THROW(dealer.DrawPastUnlocked(1), std::out_of_range);
}

TEST(TurnDealer, TheVideoLockFollowsTheModesTurnOrFromLevelTwoTheDrawnOne) {
    struct Case {
        int lockedTurn, level, count, videoTurn;
        VideoLock lock;
    };
    const Case cases[] = {
        {-1, 1, 3, 3, VideoLock::Unchanged},  // below level 2 the badges stay as they are
        {-1, 2, 3, 3, VideoLock::Locked},
        {-1, 2, 2, 3, VideoLock::Open},
        {2, 1, 2, 0, VideoLock::Locked},  // a mode's own turn locks at any level
        {2, 1, 3, 3, VideoLock::Open},
    };
    for (const Case& c : cases) {
        Table t;
        t.rules.lockedTurn = c.lockedTurn;
        t.player.level = c.level;
        EXPECT_EQ(t.Dealer().LockOf(c.count, c.videoTurn), c.lock)
            << "locked turn " << c.lockedTurn << ", level " << c.level << ", count " << c.count;
        EXPECT_EQ(t.Dealer().Deal(c.count, c.videoTurn, std::vector<int>{0}).lock, c.lock);
    }
}

// Which look set a side shows, and the entry turn 6 steps the duel topic's
// progress to; the duel's topic is 1.
TEST(TurnDealer, LookSetsAndTheProgressStepFollowTheStoredProgress) {
    struct Case {
        const char* name;
        std::vector<int> locked;
        std::vector<SkinOrders> orders;
        int templateSet, topic, drawn;
        int shows;
        std::optional<SkinOrders> step;
    };
    const Case cases[] = {
        {"no progress yet: the first look set, and an entry at 1", {}, {}, -1, 1, -1, 0, SkinOrders(1, 1)},
        {"the duel topic shows its stored look set and steps past a locked one",
         {3}, {SkinOrders(1, 2)}, -1, 1, -1, 2, SkinOrders(1, 4)},
        {"the last unlocked look set steps to itself", {5}, {SkinOrders(1, 4)}, -1, 1, -1, 4, SkinOrders(1, 4)},
        {"another topic shows the one before its own and steps the duel topic from it",
         {}, {SkinOrders(1, 1), SkinOrders(2, 3)}, -1, 2, -1, 2, SkinOrders(1, 4)},
        {"another topic with no entry while the duel topic has one: no step", {}, {SkinOrders(1, 2)}, -1, 2, -1, 0, {}},
        {"a duel topic past its unlocked look sets shows the drawn one", {4, 5}, {SkinOrders(1, 4)}, -1, 1, 3, 3, {}},
        {"past them, before any draw", {4, 5}, {SkinOrders(1, 4)}, -1, 1, -1, -1, {}},
        {"a template mode always shows its look set for the duel topic", {}, {SkinOrders(1, 1)}, 3, 1, -1, 3, SkinOrders(1, 2)},
        {"and keeps it past the unlocked ones", {4, 5}, {SkinOrders(1, 5)}, 3, 1, 0, 3, {}},
        {"other topics in a template mode follow their progress; no duel entry, no step", {}, {SkinOrders(2, 2)}, 3, 2, -1, 1, {}},
    };
    for (const Case& c : cases) {
        Table t(1, c.locked);
        t.rules.templateLookSet = c.templateSet;
        t.player.ListSkinOrders = c.orders;
        const TurnDealer dealer = t.Dealer();
        EXPECT_EQ(dealer.LookSet(c.topic, c.drawn), c.shows) << c.name;
        // The step is named only for a lookup that is not past the unlocked look sets.
        if (!dealer.PastUnlocked(c.topic)) {
            EXPECT_EQ(dealer.ProgressStep(c.topic), c.step) << c.name;
        }
        EXPECT_EQ(t.player.ListSkinOrders, c.orders) << c.name << ": the dealer changes no progress";
    }
}

}  // namespace
}  // namespace stylora
