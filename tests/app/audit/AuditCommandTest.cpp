#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "support/BinaryFixture.h"

namespace stylora::test {
namespace {

class AuditCommand : public BinaryFixture {};

// The command line's side: a clean visit passes with its summary and its
// checked frame written; a finding fails the run; a name that matches no visit is refused.
TEST_F(AuditCommand, SummarisesChecksAndFailsOnFindings) {
    const std::string shots = (dir_ / "shots").string();
    std::filesystem::create_directories(shots);
    EXPECT_EQ(Run("audit --only consent --shots " + shots), 0);
    EXPECT_NE(Read("out.txt").find("audit: 1 visits, 0 screens, 1 popups,"), std::string::npos) << Read("out.txt");
    EXPECT_TRUE(std::filesystem::exists(dir_ / "shots" / "consent-dialog.png"));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "shots" / "consent-dialog.txt"));

    // The exit code follows the findings: 1 with a finding line above the summary, 0 without.
    const int firstGame = Run("audit --only first-game");
    std::string lines;  // the audit's own lines, without the game's log
    std::istringstream out(Read("out.txt"));
    for (std::string line; std::getline(out, line);)
        if (!line.starts_with("[")) lines += line + "\n";
    const bool findings = lines.rfind("audit: ", 0) != 0;  // the summary is not the first line
    EXPECT_EQ(firstGame, findings ? 1 : 0) << lines;
    EXPECT_NE(lines.find(findings ? " findings\n" : " 0 findings\n"), std::string::npos);

    EXPECT_EQ(Run("audit --only no-such-visit"), 2);
    EXPECT_NE(Read("err.txt").find("no visit's name holds \"no-such-visit\""), std::string::npos);
}

}  // namespace
}  // namespace stylora::test
