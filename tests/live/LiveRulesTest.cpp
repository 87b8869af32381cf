/*
 * Checks the live show's thresholds, ranges, round scoring and points count-up apart from the
 * running game. BareShow holds a show that is switched off, so a test can set the round and the
 * sums itself and call ScoreRound directly. ScriptedRange replaces chance with fixed answers and
 * checks the bounds of each draw, which makes the number and order of draws part of the rule under
 * test. CountUp runs the label's routine and returns the texts it went through.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "live/RangeSource.h"
#include "live/UIPKLive.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"

namespace stylora::test {
namespace {

// Answers R(lo, hi) from a script, checking that each draw asks for the range it should.
class ScriptedRange : public RangeSource {
public:
    struct Draw {
        int lo, hi, answer;
    };
    explicit ScriptedRange(std::vector<Draw> draws) : draws_(draws.begin(), draws.end()) {}
    // Answers are used up from the front. A draw beyond the script fails the test but still
    // returns lo, so the round can finish.
    int Int(int lo, int hi) override {
        EXPECT_FALSE(draws_.empty()) << "unexpected draw " << lo << ".." << hi;
        if (draws_.empty()) return lo;
        Draw d = draws_.front();
        draws_.pop_front();
        EXPECT_EQ(std::make_pair(lo, hi), std::make_pair(d.lo, d.hi));
        return d.answer;
    }
    // Has to be checked after the round, or a draw that was never made would go unnoticed.
    bool done() const { return draws_.empty(); }

private:
    std::deque<Draw> draws_;
};

// A show component on its own: nothing of the game around it starts.
struct BareShow {
    Harness h;
    UIPKLive* show = nullptr;
    BareShow() {
        show = h.engine().CreateObject("Show")->AddComponent<UIPKLive>();
        // Disabled before the first frame, so the component does not run by itself. Routines
        // started on it by hand still do, which CountUp relies on.
        show->SetEnabled(false);
    }
};

TEST(LiveRules, ThresholdByMode) {
    EXPECT_EQ(UIPKLive::Threshold(ModePlay::MainMode), 3);
    EXPECT_EQ(UIPKLive::Threshold(ModePlay::LiveMode), 3);
    EXPECT_EQ(UIPKLive::Threshold(ModePlay::NewMode), 6);
}

TEST(LiveRules, ViewersByLevelAndLikesAreThirtyPercent) {
    // The levels sit on both sides of each change: 5 and 6, 10 and 11, 20 and 21.
    const struct {
        int level, lo, hi;
    } cases[] = {{1, 3000, 5000}, {5, 3000, 5000}, {6, 5000, 10000}, {10, 5000, 10000},
                 {11, 20000, 50000}, {20, 20000, 50000}, {21, 50000, 100000}};
    for (const auto& c : cases) EXPECT_EQ(UIPKLive::ViewerRange(c.level), std::make_pair(c.lo, c.hi)) << c.level;
    EXPECT_EQ(UIPKLive::LikesOf(3001), 900);   // 900.3
    EXPECT_EQ(UIPKLive::LikesOf(3005), 902);   // 901.5 rounds up
    EXPECT_EQ(UIPKLive::LikesOf(100000), 30000);
}

TEST(LiveRules, ScoringRoundsFavourTheSideTheDressUpChose) {
    // count is the number of rounds already scored, so 2 stands for round 3. The player's draws
    // come before the rival's. Each side first makes its plain 10 to 25 draw, and from round 3 the
    // favoured side draws again from 20 to 25, which replaces the first answer.
    const struct {
        const char* name;
        int right, count, sumA, sumB;
        std::vector<ScriptedRange::Draw> draws;
        int ranA, ranB;
        bool fix;
    } cases[] = {
        {"early rounds are even", 6, 1, 20, 30, {{10, 25, 12}, {10, 25, 14}}, 12, 14, false},
        {"round 3 lifts the favoured player", 3, 2, 20, 30, {{10, 25, 11}, {20, 25, 22}, {10, 25, 15}}, 22, 15, false},
        {"round 3 lifts the favoured rival", 2, 2, 30, 20, {{10, 25, 11}, {10, 25, 13}, {20, 25, 24}}, 11, 24, false},
        {"the player behind in round 4 jumps to 90-98", 4, 3, 40, 60,
         {{10, 25, 10}, {20, 25, 21}, {90, 98, 95}, {10, 25, 18}}, 55, 18, true},
        {"the player ahead in round 4 just scores", 4, 3, 70, 60, {{10, 25, 10}, {20, 25, 23}, {10, 25, 18}}, 23, 18, false},
        {"the rival behind in round 4 jumps past the player", 1, 3, 60, 40,
         {{10, 25, 12}, {10, 25, 16}, {20, 25, 20}, {90, 98, 92}}, 12, 52, false},
        {"the rival ahead in round 4 just scores", 1, 3, 40, 60, {{10, 25, 12}, {10, 25, 16}, {20, 25, 20}}, 12, 20, false},
    };
    for (const auto& c : cases) {
        BareShow bare;
        UIPKLive& show = *bare.show;
        show.count = c.count;
        show.pointASum = c.sumA;
        show.pointBSum = c.sumB;
        ScriptedRange range(c.draws);
        show.ScoreRound(c.right, range);
        EXPECT_TRUE(range.done()) << c.name;
        // A catch-up draw from 90 to 98 names the new sum, not the points. The player at 40 who
        // draws 95 gets 55, and the rival at 40 who draws 92 gets 52.
        EXPECT_EQ(show.ranA, c.ranA) << c.name;
        EXPECT_EQ(show.ranB, c.ranB) << c.name;
        EXPECT_EQ(show.pointASum, c.sumA + c.ranA) << c.name;
        EXPECT_EQ(show.pointBSum, c.sumB + c.ranB) << c.name;
        EXPECT_EQ(show.isFixPoint, c.fix) << c.name;
    }
}

TEST(LiveRules, ThePlayersCatchUpStopsTheRivalsInTheSameRound) {
    // A mixed-up state (only reachable by hand): the catch-up already applied
    // keeps the rival from jumping too.
    BareShow bare;
    UIPKLive& show = *bare.show;
    show.count = 3;
    show.pointASum = 50;
    show.pointBSum = 40;
    show.isFixPoint = true;
    // At 40 to 50 the rival is behind and would normally draw from 90 to 98. The script has no
    // fourth entry, so such a draw would fail the test.
    ScriptedRange range({{10, 25, 10}, {10, 25, 10}, {20, 25, 20}});
    show.ScoreRound(2, range);
    EXPECT_EQ(show.ranB, 20);
}

// What a points label shows after each write of a count-up.
std::vector<std::string> CountUp(const std::string& start, int amount, std::vector<std::string>* warnings = nullptr) {
    BareShow bare;
    Text* label = bare.h.engine().CreateObject("Points")->AddComponent<Text>();
    label->text = start;
    bare.show->StartRoutine(bare.show->AddEffect(amount, label));
    std::vector<std::string> writes;
    std::string last = label->text;
    for (int frame = 0; frame < 60; ++frame) {
        bare.h.Frames(1);
        if (label->text != last) writes.push_back(last = label->text);
    }
    // Copied out before bare, and the harness in it, is destroyed.
    if (warnings) *warnings = bare.h.warnings();
    return writes;
}

TEST(LiveRules, PointsCountUpInFifthsAndThenTheRest) {
    // 7 / 5 is 1 in whole numbers, so five steps reach 5 and the remaining 2 come in one last
    // write. 10 divides evenly and needs no sixth.
    EXPECT_EQ(CountUp("0", 7), (std::vector<std::string>{"1", "2", "3", "4", "5", "7"}));
    EXPECT_EQ(CountUp("40", 10), (std::vector<std::string>{"42", "44", "46", "48", "50"}));
}

TEST(LiveRules, ALabelWithoutANumberCountsFromZeroWithAWarning) {
    // "12x" must count as no number at all. Reading only its digits would make 13 the first write.
    for (const char* text : {"", "abc", "12x"}) {
        std::vector<std::string> warnings;
        EXPECT_EQ(CountUp(text, 5, &warnings), (std::vector<std::string>{"1", "2", "3", "4", "5"})) << text;
        ASSERT_EQ(warnings.size(), 1u) << text;
        EXPECT_NE(warnings[0].find("not a number"), std::string::npos);
    }
}

}  // namespace
}  // namespace stylora::test
