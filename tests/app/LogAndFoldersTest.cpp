/*
 * Checks which folders the game picks for its data, state and cache, and what ends up in its log.
 * The first test sets environment variables in its own process and calls the folder functions
 * directly. The second runs the real binary through the fixture, then reads the log from the state
 * folder and the error output from err.txt.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/Options.h"
#include "platform/DiskCache.h"
#include "support/BinaryFixture.h"
#include "support/ScopedEnv.h"

namespace {

namespace fs = std::filesystem;
using stylora::test::ScopedEnv;

TEST(XdgFolders, OnlyAnAbsoluteXdgVariableNamesTheFolder) {
    ScopedEnv home("HOME", "/home/player");
    struct Case {
        const char* value;
        const char* data;
        const char* state;
        const char* cache;
    } cases[] = {
        {"/srv/xdg", "/srv/xdg/stylora", "/srv/xdg/stylora", "/srv/xdg/stylora"},
        {"relative/xdg", "/home/player/.local/share/stylora", "/home/player/.local/state/stylora",
         "/home/player/.cache/stylora"},
        {"", "/home/player/.local/share/stylora", "/home/player/.local/state/stylora", "/home/player/.cache/stylora"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // All three variables get the same value, so an absolute one gives one folder three times,
        // while "relative/xdg" is ignored and each function falls back to its own place under
        // HOME.
        ScopedEnv data("XDG_DATA_HOME", c.value), state("XDG_STATE_HOME", c.value), cache("XDG_CACHE_HOME", c.value);
        EXPECT_EQ(stylora::app::DefaultDataDir(), c.data);
        EXPECT_EQ(stylora::app::DefaultStateDir(), c.state);
        EXPECT_EQ(stylora::DefaultCacheDir(), fs::path(c.cache));
    }
}

// The fixture points XDG_STATE_HOME into the test's folder.
class LogFileBinaryTest : public stylora::test::BinaryFixture {
protected:
    std::string Log() const { return Read("state/stylora/stylora.log"); }
};

TEST_F(LogFileBinaryTest, TheLogIsWrittenToTheStateFolderAtTheChosenLevel) {
    // A missing remote-values file is a warning; the start-up says much at info level.
    const std::string run = "--headless --max-seconds 0.5 " + DataDir() + " --remote-config " + (dir_ / "none.json").string();
    ASSERT_EQ(Run(run), 0) << Read("err.txt");
    EXPECT_NE(Log().find("[info]"), std::string::npos) << Log();
    EXPECT_NE(Log().find("[warning] remote values: cannot read"), std::string::npos) << Log();

    // Clears the first run's log, so that its [info] lines cannot be mistaken for output of the
    // run at warning level.
    fs::remove_all(dir_ / "state");
    ASSERT_EQ(Run(run + " --log-level warning"), 0) << Read("err.txt");
    EXPECT_EQ(Log().find("[info]"), std::string::npos) << Log();
    EXPECT_EQ(Read("err.txt").find("[info]"), std::string::npos) << Read("err.txt");
    EXPECT_NE(Log().find("[warning] remote values: cannot read"), std::string::npos) << Log();

    // An unknown level is refused with exit code 2, and the message names the option.
    EXPECT_EQ(Run(run + " --log-level loud"), 2);
    EXPECT_NE(Read("err.txt").find("--log-level"), std::string::npos) << Read("err.txt");
}

}  // namespace
