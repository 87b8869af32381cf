/*
 * Checks where each mode's verdict turns from loss to win. The parameterized test sets the number
 * of right picks directly through OpenShow, waits for winlose to leave 0 and compares panels and
 * events with the expected result. A last test plays the picks on the stage, so the count that the
 * show judges comes from real turns.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "live/LiveFixture.h"
#include "platform/ui/Text.h"

namespace stylora::test {
namespace {

// The verdict at the very edge of each mode's threshold: one right pick fewer
// loses, the threshold itself wins.
struct VerdictCase {
    const char* name;
    ModePlay mode;
    int right;
    bool win;
};

// Found by GoogleTest through its argument type, so a failure prints the case's name instead of
// the struct's raw bytes.
void PrintTo(const VerdictCase& c, std::ostream* os) { *os << c.name; }

class Verdict : public LiveFixture, public ::testing::WithParamInterface<VerdictCase> {};

TEST_P(Verdict, TheRightPicksAtTheThresholdWinAndOneFewerLoses) {
    const VerdictCase& c = GetParam();
    OpenShow(c.mode, c.right);
    ASSERT_TRUE(h.StepUntil([&] { return show().winlose != 0; }, 30)) << "no verdict";
    EXPECT_EQ(show().winlose, c.win ? 1 : 2);
    EXPECT_EQ(show().uiWin->activeSelf(), c.win);
    EXPECT_EQ(show().uiLose->activeSelf(), !c.win);
    // The live mode shares the special mode's events, though its threshold is the duel's.
    const bool duel = c.mode == ModePlay::MainMode;
    EXPECT_EQ(Count(duel ? "player_win" : "special_mode_win"), c.win ? 1 : 0);
    // Both events are counted, so a verdict logged twice or on both sides fails too.
    EXPECT_EQ(Count(duel ? "player_lose" : "special_mode_lose"), c.win ? 0 : 1);
}

// Pairs on either side of each limit: 2 and 3 for the duel and the live mode, 5 and 6 for the
// special mode.
INSTANTIATE_TEST_SUITE_P(AtTheEdge, Verdict,
                         ::testing::Values(VerdictCase{"DuelTwo", ModePlay::MainMode, 2, false},
                                           VerdictCase{"DuelThree", ModePlay::MainMode, 3, true},
                                           VerdictCase{"LiveTwo", ModePlay::LiveMode, 2, false},
                                           VerdictCase{"LiveThree", ModePlay::LiveMode, 3, true},
                                           VerdictCase{"SpecialFive", ModePlay::NewMode, 5, false},
                                           VerdictCase{"SpecialSix", ModePlay::NewMode, 6, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three right picks of six, played on the stage, carry the duel into a win.
using VerdictOnStage = LiveFixture;

TEST_F(VerdictOnStage, ThreeRightPicksPlayedOnTheStageWinTheDuel) {
    Start();
    // Turns 1, 3 and 5 are right and 0, 2 and 4 wrong, which makes three.
    for (int turn = 0; turn < 6; ++turn) Pick(turn % 2 == 1);
    ASSERT_TRUE(h.StepUntil([&] { return h.game().UIPKLiveMain->activeSelf(); }, 20));
    // Ties the picks to the session's count, the value that OpenShow otherwise writes by hand.
    EXPECT_EQ(h.game().session.amountRight, 3);
    ASSERT_TRUE(h.StepUntil([&] { return show().winlose != 0; }, 30)) << "no verdict";
    EXPECT_EQ(show().winlose, 1);
    EXPECT_EQ(show().txtPlayerWin->text, "You Win");
    EXPECT_EQ(Count("player_win"), 1);
    EXPECT_EQ(Count("player_lose"), 0);
}

}  // namespace
}  // namespace stylora::test
