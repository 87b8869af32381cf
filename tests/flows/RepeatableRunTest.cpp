#include <gtest/gtest.h>

#include <string>

#include "support/BinaryFixture.h"

namespace {

// The same options and seed give the same run: the trace and the
// screenshot of two runs of the first duel match byte for byte.
using RepeatableRun = stylora::test::BinaryFixture;

TEST_F(RepeatableRun, TheSameSeedGivesTheSameTraceAndScreenshot) {
    for (const char* run : {"a", "b"}) {
        const std::string out = (dir_ / run).string();
        ASSERT_EQ(Run("--headless --seed 4 --data-dir " + out + "-data --script " + STYLORA_SOURCE_DIR +
                      "/tests/flows/first_game.script --trace " + out + ".jsonl --screenshot " + out +
                      ".png --at 20"),
                  0)
            << Read("err.txt");
    }
    const std::string trace = Read("a.jsonl");
    EXPECT_NE(trace.find("\"op\":\"pick\""), std::string::npos) << "the run played the stage";
    EXPECT_EQ(trace, Read("b.jsonl"));
    const std::string shot = Read("a.png");
    EXPECT_GT(shot.size(), 10000u);
    EXPECT_TRUE(shot == Read("b.png")) << "the screenshots differ";
}

}  // namespace
