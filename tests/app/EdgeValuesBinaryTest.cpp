#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/BinaryFixture.h"

namespace {

// The longest run the game takes is 3600 s of game time, and 3600 itself is
// taken by every option and script command that counts seconds. Each run here
// starts (nothing refused the value) and then stops at the script's first
// line, an `until` that times out at once: exit 3 from line 1, never a usage
// error or a complaint about a later line.
class EdgeValues : public stylora::test::BinaryFixture {};

TEST_F(EdgeValues, ThreeThousandSixHundredSecondsAreAcceptedEverywhere) {
    const std::string stop = "until screen Nowhere 0.1\n";
    struct Case {
        const char* name;
        std::string args, script;
    } cases[] = {
        {"--max-seconds", "--max-seconds 3600", stop},
        {"--at", "--screenshot " + (dir_ / "shot.png").string() + " --at 3600", stop},
        {"--at at --max-seconds", "--max-seconds 3600 --screenshot " + (dir_ / "shot.png").string() + " --at 3600", stop},
        {"wait", "", stop + "wait 3600\n"},
        {"until screen", "", stop + "until screen UIHome 3600\n"},
        {"until active", "", stop + "until active UIHome.btnStarts 3600\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto script = Write("edge.script", c.script);
        EXPECT_EQ(Run("--headless " + DataDir() + " " + c.args + " --script " + script.string()), 3) << Read("err.txt");
        EXPECT_NE(Read("err.txt").find("edge.script:1: until: timed out"), std::string::npos) << Read("err.txt");
    }
}

TEST_F(EdgeValues, AScreenshotAtExactlyTheLastSecondIsTaken) {
    const auto shot = dir_ / "shot.png";
    ASSERT_EQ(Run("--headless " + DataDir() + " --max-seconds 0.5 --screenshot " + shot.string() + " --at 0.5"), 0)
        << Read("err.txt");
    ASSERT_TRUE(std::filesystem::exists(shot)) << "the run ended before its screenshot";
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
    EXPECT_EQ(Read("shot.png").substr(1, 3), "PNG");
}

}  // namespace
