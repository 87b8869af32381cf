/*
 * Plays one scripted duel per seed and checks that its result reads the same wherever it appears:
 * the marks and line of the show, the trace's verdict record, and the score in two later views. A
 * single pass over the trace sorts the records into named values. The finish record is checked
 * first, because the texts expected afterwards belong to one exact number of right picks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/BinaryFixture.h"

namespace {

using nlohmann::json;

// A first duel played by the real binary, its verdict read back from the
// screen: the seed decides which side each turn's fitting piece is on.
struct Duel {
    const char* name;
    int seed;
    // The same count is written out again in line and score, so the three change together: 4 goes
    // with "4 of 6 picks fit Beach" and "4/6".
    int right;
    const char* line;
    const char* wanted;  // a loss's next step; empty on a win
    const char* score;
};

class ExplainedVerdictScript : public stylora::test::BinaryFixture, public testing::WithParamInterface<Duel> {};

TEST_P(ExplainedVerdictScript, TheShowSaysWhichPicksFitAndTheAlbumKeepsTheScore) {
    const Duel duel = GetParam();
    ASSERT_EQ(Run("--headless " + DataDir() + " --seed " + std::to_string(duel.seed) + " --set-int TutPK=1 --script " +
                  STYLORA_SOURCE_DIR + "/tests/flows/explained_verdict.script --trace " + (dir_ / "trace.jsonl").string()),
              0)
        << Read("err.txt");
    json marks, ribbon, card, detail, verdict, finish;
    for (const json& r : ReadTrace("trace.jsonl")) {
        if (r["kind"] == "verdict") verdict = r;
        if (r["kind"] == "stage" && r["op"] == "finish") finish = r;
        if (r["kind"] != "inspect") continue;
        const std::string path = r["path"];
        // The target is chosen by how the path ends. An inspect of any other path lands in ribbon,
        // so a further inspect in the script could replace the line read from it.
        json& into = path.ends_with("VerdictMarks") ? marks
                     : path.ends_with("/Item")      ? card
                     : path.ends_with("SetCharBG")  ? detail
                     : ribbon;
        // An empty inspect leaves the earlier value alone, while a later one with contents
        // replaces it.
        if (!r["shown"].empty()) into = r["shown"];
    }
    ASSERT_EQ(finish["amountRight"], duel.right) << "the seed no longer deals this duel";

    // Six marks, as many ticks as right picks; every wrong slot shows the topic's piece.
    int ticks = 0;
    std::vector<std::string> picks;
    // The slot order matters: picks is filled in this order and compared as a whole list with the
    // verdict's marks below.
    for (const char* slot : {"Hair", "Shirt", "Skirts", "Shoes", "Hat", "Face"}) {
        const std::string cell = std::string("Mark") + slot;
        ASSERT_TRUE(marks.contains(cell + "/Mark")) << slot;
        const bool right = marks[cell + "/Mark"]["sprite"] == "ui/right";
        if (!right) {
            EXPECT_EQ(marks[cell + "/Mark"]["sprite"], "ui/wrong");
        }
        ticks += right;
        picks.push_back(right ? "right" : "wrong");
        const std::string piece = marks[cell + "/Piece"]["sprite"];
        // Only the two ends of the sprite name are fixed, so any Beach set will do as long as the
        // piece belongs to this slot.
        EXPECT_TRUE(piece.starts_with("icon/Beach") && piece.ends_with(slot)) << piece;
    }
    EXPECT_EQ(ticks, duel.right);
    EXPECT_EQ(ribbon["Line"]["text"], duel.line);
    if (*duel.wanted) {
        EXPECT_EQ(marks["Wanted"]["text"], duel.wanted);
    } else {
        EXPECT_FALSE(marks.contains("Wanted")) << "a win names no next step";
    }

    EXPECT_EQ(verdict["right"], duel.right);
    EXPECT_EQ(verdict["topic"], "Beach");
    EXPECT_EQ(verdict["line"], duel.line);
    EXPECT_EQ(verdict["marks"], json(picks));

    EXPECT_EQ(card["TxtScore"]["text"], duel.score);
    EXPECT_EQ(detail["Root/TxtScore"]["text"], duel.score);
}

// The lambda makes each name the end of a test name, such as "/FourRight", so names must be unique
// and hold only characters gtest accepts. In the OneRight duel five picks miss, yet the expected
// next step names three pieces.
INSTANTIATE_TEST_SUITE_P(Duels, ExplainedVerdictScript,
                         testing::Values(Duel{"FourRight", 6, 4, "4 of 6 picks fit Beach", "", "4/6"},
                                         Duel{"OneRight", 17, 1, "1 of 6 picks fit Beach", "Beach wanted: top, skirt, shoes", "1/6"}),
                         [](const testing::TestParamInfo<Duel>& info) { return std::string(info.param.name); });

}  // namespace
