/*
 * Runs the stylora binary with bad options, scripts, settings files, output paths, disks and cache
 * entries, and judges it by exit code, messages and what is left on disk. Game and Dump both
 * overwrite out.txt and err.txt in the test's folder, so Err() speaks of the latest run and must
 * be read before Stored(), which runs a dump of its own. OnTmpfs gives a script a private mount,
 * and tests that can't get one are skipped. A refused option or store ends with code 2, a failed
 * script with 3.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "support/BinaryFixture.h"
#include "support/PngRead.h"

namespace {

namespace fs = std::filesystem;

// The real binary given hostile or careless input: every run ends, with a
// clear line and the documented exit code, and no save is lost.
class HardeningBinaryTest : public stylora::test::BinaryFixture {
protected:
    // Headless on the Demo scene; `timeout` turns a hang into a failure (124).
    int Game(const std::string& args) {
        // The arguments pass through the shell, so a case may use quotes and $(...), as in
        // --max-seconds '' for an empty value.
        return Shell("timeout 30 " + std::string(STYLORA_BINARY) + " --headless --scene Demo " + DataDir() + " " + args +
                     " >" + Path("out.txt") + " 2>" + Path("err.txt"));
    }
    int Dump(const fs::path& dataDir) {
        return Shell("timeout 30 " + std::string(STYLORA_BINARY) + " prefs dump --data-dir " + dataDir.string() + " >" +
                     Path("out.txt") + " 2>" + Path("err.txt"));
    }
    nlohmann::json Stored() {
        EXPECT_EQ(Dump(dir_ / "data"), 0) << Read("err.txt");
        // With exceptions turned off, broken output parses to a discarded value, and the caller's
        // comparison fails instead of the test throwing.
        return nlohmann::json::parse(Read("out.txt"), nullptr, false);
    }
    std::string Err() { return Read("err.txt"); }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    // Runs `script` (bash) in a mount namespace of its own where `mountPoint`
    // is a fresh tmpfs of `kib` KiB. False when this machine allows no such mount.
    bool OnTmpfs(const fs::path& mountPoint, int kib, const std::string& script, int& code) {
        // The folder is made outside the namespace but the mount is visible only within it.
        // Whatever the script writes there is gone when it ends, so results have to be copied
        // elsewhere under dir_.
        fs::create_directories(mountPoint);
        Write("inner.sh", script);
        // unshare -r maps the user to root in the new namespace, which is what lets an ordinary
        // user mount. The script goes through a file so that its own quotes don't end the quoted
        // bash -c text. 99 marks a failed mount and 127 is the shell's code for a command not
        // found, so a script must not use either for its own result.
        code = Shell("unshare -rm bash -c 'mount -t tmpfs -o size=" + std::to_string(kib) + "k tmpfs " +
                     mountPoint.string() + " 2>/dev/null || exit 99; bash " + Path("inner.sh") + "'");
        return code != 99 && code != 127;
    }
};

::testing::AssertionResult Has(const std::string& text, const std::string& part) {
    // An AssertionResult makes a failed EXPECT_TRUE print both strings instead of just "false".
    if (text.find(part) != std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << text << "\" lacks \"" << part << "\"";
}

// ---- Stored bytes ----

TEST_F(HardeningBinaryTest, DumpShowsStoredTextThatIsNotUtf8EscapedAndSaysSo) {
    // Written by the option, and by the game itself: an unreadable record goes to the backup as it was.
    ASSERT_EQ(Game("--max-seconds 0.1 --set-string \"Name=$(printf 'caf\\351')\""), 0) << Err();
    // printf turns \351 into the byte 0xE9, which can't stand alone in UTF-8. This run is not on
    // the Demo scene, unlike those of Game, and lasts 2 seconds so that the game gets to read its
    // record and move it to PlayerDataBackup.
    ASSERT_EQ(Shell("timeout 30 " + std::string(STYLORA_BINARY) + " --headless --max-seconds 2 " + DataDir() +
                    " --set-string \"PlayerData=$(printf '{\"level\":\"\\351\"}')\" 2>/dev/null"),
              0);
    ASSERT_EQ(Dump(dir_ / "data"), 0) << Err();
    const auto dump = nlohmann::json::parse(Read("out.txt"), nullptr, false);
    // The dump has to stay valid JSON even though the stored bytes are not text. The stray byte
    // comes out as four characters, a backslash followed by xe9.
    ASSERT_FALSE(dump.is_discarded()) << Read("out.txt");
    EXPECT_EQ(dump["Name"], "caf\\xe9");
    EXPECT_EQ(dump["PlayerDataBackup"], "{\"level\":\"\\xe9\"}");
    EXPECT_TRUE(Has(Err(), "\"Name\" holds bytes that are not UTF-8 text"));
    EXPECT_TRUE(Has(Err(), "\"PlayerDataBackup\" holds bytes"));
}

// ---- A full disk (a small tmpfs, filled up) ----

TEST_F(HardeningBinaryTest, SettingsWritesOnAFullDiskEndTheRunWithAClearLine) {
    const fs::path disk = dir_ / "disk";
    const std::string bin = STYLORA_BINARY, data = " --data-dir " + (disk / "data").string();
    Write("fill.script", "wait 0.1\nset-string Name Mia\n");
    int code = 0;
    // The script saves Kept on a 256 KiB disk, fills the rest with zeros until head fails, tries
    // one save by option and one by script, then removes the filler and dumps. Messages and exit
    // codes go to files outside the mount. The two codes are echoed because the script itself ends
    // with the code of the last command, the dump; 50 marks a first save that failed.
    const bool mounted = OnTmpfs(disk, 256,
        bin + " --headless --scene Demo --max-seconds 0.1 --set-int Kept=7" + data + " 2>/dev/null || exit 50\n"
        "head -c 10M /dev/zero >" + (disk / "filler").string() + " 2>/dev/null\n"
        "timeout 30 " + bin + " --headless --scene Demo --max-seconds 0.1 --set-int Coins=5" + data + " 2>" +
            Path("set-int.txt") + "; echo $? >" + Path("set-int.code") + "\n"
        "timeout 30 " + bin + " --headless --scene Demo --script " + Path("fill.script") + data + " 2>" +
            Path("script.txt") + "; echo $? >" + Path("script.code") + "\n"
        "rm " + (disk / "filler").string() + "\n" + bin + " prefs dump" + data + " >" + Path("dump.txt") + "\n",
        code);
    if (!mounted) GTEST_SKIP() << "no tmpfs can be mounted here";
    ASSERT_EQ(code, 0) << Read("set-int.txt");
    EXPECT_EQ(Read("set-int.code"), "2\n") << Read("set-int.txt");
    EXPECT_TRUE(Has(Read("set-int.txt"), "--set-int/--set-string: Could not save"));
    EXPECT_TRUE(Has(Read("set-int.txt"), "disk is full"));
    EXPECT_EQ(Read("script.code"), "3\n") << Read("script.txt");
    EXPECT_TRUE(Has(Read("script.txt"), "fill.script:2: set-string: Could not save"));
    EXPECT_EQ(nlohmann::json::parse(Read("dump.txt")), nlohmann::json({{"Kept", 7}})) << "earlier values kept";
}

// ---- Output paths ----

TEST_F(HardeningBinaryTest, OutputsOntoTheSettingsFileOrItsCompanionsAreRefused) {
    ASSERT_EQ(Game("--max-seconds 0.1 --set-int Kept=7"), 0) << Err();
    const std::string data = (dir_ / "data").string();
    // A second name for the store, which a comparison of path texts would not notice.
    fs::create_symlink(dir_ / "data" / "prefs.db", dir_ / "link.db");
    Write("shot.script", "wait 0.1\nscreenshot " + data + "/prefs.db\n");
    // The same store is reached by its plain path, through "..", through a symbolic link and from
    // a script line, and the log beside it counts as part of it. The script case ends with 3
    // because the path is refused at a script command.
    struct Case {
        std::string args;
        int code;
        const char* message;
    } cases[] = {
        {"--max-seconds 0.1 --trace " + data + "/prefs.db", 2, "--trace"},
        {"--max-seconds 0.1 --trace " + data + "/../data/./prefs.db-wal", 2, "is the settings store"},
        {"--max-seconds 0.1 --trace " + Path("link.db"), 2, "is the settings store"},
        {"--screenshot " + data + "/prefs.db --at 0", 2, "--screenshot"},
        {"--script " + Path("shot.script"), 3, "shot.script:2: screenshot:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // Err() is checked before Stored(), whose dump overwrites err.txt. Kept=7 must survive
        // each refusal.
        EXPECT_EQ(Game(c.args), c.code) << Err();
        EXPECT_TRUE(Has(Err(), c.message));
        EXPECT_EQ(Stored(), nlohmann::json({{"Kept", 7}}));
    }
}

// ---- Numbers ----

TEST_F(HardeningBinaryTest, NumericOptionsTakeWholeOrFiniteBoundedNumbersOnly) {
    // Several values sit just past a limit: 3601 is one second over the longest run, 4294967296 is
    // 2^32 and so one too many for an unsigned 32-bit seed, and 2147483648 is 2^31, one above the
    // largest int. A negative number is fine for --set-int but not for --seed. The inner quotes in
    // 'K= 12' are removed by the shell, so the game sees the space.
    struct Case {
        std::string args;
        bool accepted;
    } cases[] = {
        {"--max-seconds 0.5", true},         {"--max-seconds 1e300", false},      {"--max-seconds nan", false},
        {"--max-seconds inf", false},        {"--max-seconds -1", false},         {"--max-seconds 3s", false},
        {"--max-seconds 0x10", false},       {"--max-seconds ''", false},         {"--max-seconds 3601", false},
        {"--max-seconds 0.2 --screenshot x.png --at 1e300", false},
        {"--max-seconds 0.2 --screenshot x.png --at nan", false},
        {"--max-seconds 0.2 --screenshot x.png --at 0.5", false},  // past the end of the run
        {"--max-seconds 0.2 --seed 12", true}, {"--max-seconds 0.2 --seed 12abc", false},
        {"--max-seconds 0.2 --seed -3", false}, {"--max-seconds 0.2 --seed 4294967296", false},
        {"--max-seconds 0.2 --set-int K=12", true}, {"--max-seconds 0.2 --set-int K=-3", true},
        {"--max-seconds 0.2 --set-int K=12abc", false}, {"--max-seconds 0.2 --set-int K=3s", false},
        {"--max-seconds 0.2 --set-int 'K= 12'", false}, {"--max-seconds 0.2 --set-int K=2147483648", false},
        {"--max-seconds 0.2 --set-int K=0x10", false},
        {"--max-seconds 0.2 --screenshot x.png --at 0.1s", false},
        {"--autoplay 0", false}, {"--autoplay 3s", false}, {"--autoplay 12abc", false},
        {"--autoplay -3", false}, {"--autoplay 99999999999", false}, {"--autoplay 100001", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        EXPECT_EQ(Game(c.args), c.accepted ? 0 : 2) << Err();
        if (!c.accepted) {
            EXPECT_TRUE(Has(Err(), "Run with --help"));
            // The largest double written out in full has 309 digits, so a range message that
            // spelled it out would break this limit.
            EXPECT_LT(Err().size(), 300u) << "one short line, no runaway bound";
        }
    }
    // Exit code 0 alone doesn't show which number was stored, so the negative one is read back.
    EXPECT_EQ(Game("--max-seconds 0.1 --set-int K=-3"), 0);
    EXPECT_EQ(Stored()["K"], -3);
}

TEST_F(HardeningBinaryTest, ScriptArgumentsAreCheckedBeforeTheRunWithTheLine) {
    // Arguments are counted after the command name: "until screen X 5 6" has screen, X, 5 and 6,
    // which makes 4.
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"wait 1 2", "wrong number of arguments for \"wait\": it takes 1 argument, got 2"},
        {"tap a b", "wrong number of arguments for \"tap\""},
        {"until screen X 5 6", "wrong number of arguments for \"until\": it takes 2 to 3 arguments, got 4"},
        {"wait inf", "wait: \"inf\" is not a number of seconds"},
        {"wait 1e30", "wait: \"1e30\" is not a number of seconds"},
        {"wait 0x10", "wait: \"0x10\" is not a number of seconds"},
        {"wait nan", "wait: \"nan\""},
        {"until screen X inf", "until: \"inf\" is not a number of seconds"},
        {"until screen X 1e300", "until: \"1e300\""},
        {"until somewhere X", "until takes \"screen NAME\" or \"active Class.field\""},
        {"set-int K 12abc", "set-int: \"12abc\" is not a whole number"},
        {"set-int K 3s", "set-int: \"3s\" is not a whole number"},
        {"set-int K 99999999999", "set-int: \"99999999999\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A long wait first: the slip on line 3 fails before any of it runs.
        Write("bad.script", std::string("wait 3000\n# a comment\n") + c.line + "\n");
        EXPECT_EQ(Game("--script " + Path("bad.script")), 3) << Err();
        EXPECT_TRUE(Has(Err(), "bad.script:3: "));
        EXPECT_TRUE(Has(Err(), c.message));
    }
    // 0x1p0 is 1.0 in C's hexadecimal notation, which strtod would accept.
    Write("good.script", "wait 0x1p0\n");
    EXPECT_EQ(Game("--script " + Path("good.script")), 3) << "hexadecimal is no number here";
    Write("good.script", "set-int K 12\nset-int L -3\nwait 0.2\nuntil screen Nowhere 0.5e0\n");
    EXPECT_EQ(Game("--script " + Path("good.script")), 3);
    EXPECT_TRUE(Has(Err(), "good.script:4: until: timed out")) << Err();
    EXPECT_EQ(Stored(), nlohmann::json({{"K", 12}, {"L", -3}}));
}

TEST_F(HardeningBinaryTest, ErrorLinesQuoteAtMostEightyEscapedCharactersOfTheInput) {
    const std::string longArg(300, 'x');
    EXPECT_EQ(Game("--seed " + longArg), 2);
    // 300 characters are cut to 80 followed by dots. The next check, for 81 in a row, fails if the
    // whole input also appears somewhere else in the message.
    EXPECT_TRUE(Has(Err(), "\"" + std::string(80, 'x') + "...\" is not a whole number"));
    EXPECT_FALSE(Has(Err(), std::string(81, 'x')));
    EXPECT_EQ(Game("--flag-" + longArg), 2) << "CLI11's own messages too";
    EXPECT_FALSE(Has(Err(), std::string(81, 'x')));
    // Arguments that escape to a form holding themselves: each is escaped once, at once.
    std::string backslashes;
    // Twenty separate arguments of one backslash each. Escaped once, they make 40 backslashes;
    // escaping the whole message again for each argument would double them 20 times, to over a
    // million, far beyond the 400 bytes allowed below.
    for (int i = 0; i < 20; ++i) backslashes += " '\\'";
    EXPECT_EQ(Game("--no-such-option" + backslashes), 2);
    EXPECT_LT(Err().size(), 400u) << Err();
    EXPECT_TRUE(Has(Err(), "\\\\ \\\\")) << Err();
    // The two odd bytes come after 200 letters, so the cut at 80 drops them. The next script puts
    // such bytes inside the quoted part, where they must appear as \x01 and \xe9.
    Write("bad.script", std::string(200, 'y') + "\x01\xff\n");
    EXPECT_EQ(Game("--script " + Path("bad.script")), 3);
    EXPECT_TRUE(Has(Err(), ":1: unknown command \"" + std::string(80, 'y') + "...\""));
    Write("bad.script", "wait 1\x01\xe9\n");
    EXPECT_EQ(Game("--script " + Path("bad.script")), 3);
    EXPECT_TRUE(Has(Err(), "\"1\\x01\\xe9\" is not a number of seconds")) << Err();
}

// ---- The store ----

TEST_F(HardeningBinaryTest, AnUnusableStoreIsSetAsideAndTheMessageSaysWhatWasWrong) {
    const fs::path data = dir_ / "data";
    // Writes a real SQLite database under the store's name. The folder has to be made first, since
    // sqlite3_open creates a file but no folders.
    const auto otherDb = [&](const char* sql) {
        fs::create_directories(data);
        sqlite3* db = nullptr;
        sqlite3_open((data / "prefs.db").c_str(), &db);
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        sqlite3_close(db);
    };
    // Each entry makes its own folder, because the loop deletes the data folder before calling
    // make. The last one has a table with the right name but another layout, so finding a table
    // called prefs is not enough to accept a file.
    struct Case {
        std::function<void()> make;
        const char* message;
    } cases[] = {
        {[&] { fs::create_directories(data), ::mkfifo((data / "prefs.db").c_str(), 0600); }, "it is a named pipe"},
        {[&] { fs::create_directories(data / "prefs.db"); }, "it is a folder"},
        {[&] { otherDb("CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('mine')"); },
         "another program's database: it holds \"notes\""},
        {[&] { otherDb("CREATE TABLE prefs (key TEXT, value BLOB)"); }, "a layout this game does not know"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        fs::remove_all(data);
        c.make();
        // An unusable store doesn't stop the game: it is renamed, a new one is started, and the
        // run still ends with 0.
        EXPECT_EQ(Game("--max-seconds 0.1 --set-int Fresh=1"), 0) << Err();
        EXPECT_TRUE(Has(Err(), c.message));
        EXPECT_TRUE(Has(Err(), "moved it to"));
        int asideCount = 0;
        for (auto& entry : fs::directory_iterator(data))
            asideCount += entry.path().filename().string().rfind("prefs.db.corrupt-", 0) == 0;
        // rfind with position 0 tests only the start of a name, so this counts the entries
        // beginning with prefs.db.corrupt-. There must be exactly one, since the folder was
        // emptied before the case.
        EXPECT_EQ(asideCount, 1) << "kept, not deleted";
        EXPECT_EQ(Stored(), nlohmann::json({{"Fresh", 1}}));
    }
}

TEST_F(HardeningBinaryTest, DumpOnlyReads) {
    const fs::path data = dir_ / "data";
    fs::create_directories(data);
    Write("data/prefs.db", "this is no database, but it may be someone's");
    EXPECT_EQ(Dump(data), 2);
    EXPECT_TRUE(Has(Err(), "cannot be used (it is not a SQLite database)"));
    EXPECT_EQ(Read("data/prefs.db"), "this is no database, but it may be someone's") << "left where it was";
    // One entry means that the dump left no log, index or renamed copy beside the file.
    EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()), 1);

    fs::remove_all(data);
    EXPECT_EQ(Dump(data), 2) << "no folder is made";
    EXPECT_FALSE(fs::exists(data));
    ASSERT_EQ(Game("--max-seconds 0.1 --set-int Kept=7"), 0) << Err();
    // A folder the dump may not write to (a read-only bind mount).
    int code = 0;
    // Only the private namespace is wanted here; the tmpfs on ro stays unused. The data folder is
    // bound onto itself and then remounted read-only, so the same path refuses writes inside the
    // namespace alone. The output goes to ro.txt, which lies outside that folder.
    if (!OnTmpfs(dir_ / "ro", 64,
                 "mount --bind " + data.string() + " " + data.string() + " && mount -o remount,bind,ro " +
                     data.string() + " && " + STYLORA_BINARY + " prefs dump --data-dir " + data.string() + " >" +
                     Path("ro.txt") + " 2>&1",
                 code))
        GTEST_SKIP() << "no read-only mount can be made here";
    EXPECT_EQ(code, 0) << Read("ro.txt");
    EXPECT_EQ(nlohmann::json::parse(Read("ro.txt"), nullptr, false), nlohmann::json({{"Kept", 7}})) << Read("ro.txt");
}

TEST_F(HardeningBinaryTest, DumpReadsAKilledGamesLogWithoutWritingInItsFolder) {
    // The shell looks for Kept in the trace up to 1000 times, 10 ms apart, and then sends SIGKILL,
    // which leaves the game no chance to move its log into the main file. Waiting for the process
    // ensures it has ended before the files are examined.
    const fs::path data = dir_ / "data";
    // A game killed once its setting is written: the setting is in the log, not yet in the file.
    Shell(std::string(STYLORA_BINARY) + " --headless --max-seconds 3600 --set-int Kept=7 " + DataDir() + " --trace " +
          Path("trace.jsonl") + " 2>/dev/null & pid=$!\n"
          "for i in $(seq 1000); do grep -q Kept " + Path("trace.jsonl") + " 2>/dev/null && break; sleep 0.01; done\n"
          "kill -9 $pid; wait $pid\n");
    ASSERT_TRUE(fs::exists(data / "prefs.db-wal"));
    // The -shm file is SQLite's index of the log. An ordinary reader would make it again, which
    // the folder's permissions set below prevent, so the dump has to manage without it.
    fs::remove(data / "prefs.db-shm");
    const auto before = fs::file_size(data / "prefs.db-wal");
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
    // Root passes over permission bits, so as root the dump is started without the capabilities
    // that allow this. Otherwise the read-only folder would prove nothing.
    const std::string asPlayer = ::geteuid() == 0 ? "setpriv --bounding-set -dac_override,-dac_read_search " : "";
    const int code = Shell(asPlayer + STYLORA_BINARY + " prefs dump " + DataDir() + " >" + Path("out.txt") + " 2>" + Path("err.txt"));
    // Write permission comes back before any check, so the folder can be removed whatever the
    // outcome.
    fs::permissions(data, fs::perms::owner_all);
    EXPECT_EQ(code, 0) << Err();
    const auto dump = nlohmann::json::parse(Read("out.txt"), nullptr, false);
    // is_object comes first because value() throws on anything else.
    EXPECT_TRUE(dump.is_object() && dump.value("Kept", 0) == 7) << Read("out.txt");
    EXPECT_FALSE(fs::exists(data / "prefs.db-shm"));
    EXPECT_EQ(fs::file_size(data / "prefs.db-wal"), before) << "the log is left as it was";
}

// A game killed while it was making its settings file leaves an empty file, or
// a database without the settings table: the dump reads that as nothing saved
// (and leaves it alone), and the next start makes the table.
TEST_F(HardeningBinaryTest, AStoreKilledWhileBeingMadeDumpsAsEmptyAndTheGameStartsOnIt) {
    const fs::path data = dir_ / "data";
    // Switching to WAL mode is recorded in the database file, so this leaves a file with a header
    // but no tables. ASSERT_EQ needs a function returning void and leaves only the lambda when it
    // fails.
    const auto tableless = [&] {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((data / "prefs.db").c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    };
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"an empty file", [&] { Write("data/prefs.db", ""); }},
        {"a database without the table", tableless},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        fs::remove_all(data);
        fs::create_directories(data);
        make();
        // The size is taken before the dump, because the game run that follows is expected to
        // change the file.
        const auto before = fs::file_size(data / "prefs.db");
        EXPECT_EQ(Stored(), nlohmann::json::object()) << Err();
        EXPECT_EQ(fs::file_size(data / "prefs.db"), before) << "the dump only reads";
        ASSERT_EQ(Game("--max-seconds 0.1 --set-int Kept=3"), 0) << Err();
        EXPECT_FALSE(Has(Err(), "moved it to")) << "nothing to set aside";
        EXPECT_EQ(Stored(), nlohmann::json({{"Kept", 3}}));
    }
}

TEST_F(HardeningBinaryTest, AnEmptyDataFolderNameIsRefusedNotTheDefault) {
    // Shell is called directly because Game adds a data folder of its own. The quotes pass an
    // empty argument; without them the option would have no value at all.
    EXPECT_EQ(Shell(std::string(STYLORA_BINARY) + " --headless --max-seconds 0.1 --data-dir '' 2>" + Path("err.txt")), 2);
    EXPECT_TRUE(Has(Err(), "--data-dir: an empty name is not a folder"));
    EXPECT_EQ(Shell(std::string(STYLORA_BINARY) + " prefs dump --data-dir '' 2>" + Path("err.txt")), 2);
    EXPECT_TRUE(Has(Err(), "--data-dir"));
}

// ---- The trace ----

TEST_F(HardeningBinaryTest, ATraceThatCannotBeWrittenIsSaidOnceAndTheRunGoesOn) {
    // Each write to /dev/full fails with "No space left on device", so the trace fails while the
    // settings, which lie elsewhere, can still be saved.
    EXPECT_EQ(Game("--max-seconds 1 --set-int A=1 --set-int B=2 --trace /dev/full"), 0) << Err();
    const std::string err = Err();
    const std::string said = "the trace file /dev/full cannot be written (No space left on device); the run goes on";
    EXPECT_TRUE(Has(err, said));
    // The first and the last place of the text are the same only if it occurs once.
    EXPECT_EQ(err.find(said), err.rfind(said)) << "once";
    EXPECT_EQ(Stored(), nlohmann::json({{"A", 1}, {"B", 2}})) << "and the game still saves";

    // Opening a pipe for writing normally blocks until a reader comes, and there is none here. A
    // game that simply opened it would hang until timeout ended it with 124.
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
    EXPECT_EQ(Game("--max-seconds 1 --trace " + Path("pipe")), 2) << "refused, not waited on";
    EXPECT_TRUE(Has(Err(), "it is a named pipe"));

    // A disk that fills up while the trace is written: what stays is whole records only.
    const fs::path disk = dir_ / "disk";
    int code = 0;
    // Only the trace lies on the 64 KiB disk; the settings stay in the usual data folder. Filling
    // the disk and cutting 4096 bytes off the filler leaves little room, and the 300 settings
    // supply plenty to record. The trace is copied out before the mount vanishes, and 50 marks a
    // run that failed.
    if (!OnTmpfs(disk, 64,
                 // Full, then one page given back: the trace fills it within a record.
                 "head -c 1M /dev/zero >" + (disk / "filler").string() + " 2>/dev/null\ntruncate -s -4096 " +
                     (disk / "filler").string() + "\n" + STYLORA_BINARY + " --headless --scene Demo --max-seconds 1 " +
                     "$(for i in $(seq 300); do echo --set-int Key$i=$i; done) " + DataDir() +
                     " --trace " + (disk / "t.jsonl").string() +
                     " 2>" + Path("err.txt") + " || exit 50\ncp " + (disk / "t.jsonl").string() + " " + Path("t.jsonl") + "\n",
                 code))
        GTEST_SKIP() << "no tmpfs can be mounted here";
    ASSERT_EQ(code, 0) << Err();
    EXPECT_TRUE(Has(Err(), "cannot be written (No space left on device)"));
    std::ifstream in(dir_ / "t.jsonl");
    // getline also returns a last line without its newline, so a record cut short is parsed and
    // caught. The count guards against an empty file, which would pass the loop unchecked.
    int lines = 0;
    for (std::string line; std::getline(in, line); ++lines)
        EXPECT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded()) << "a half record: " << line;
    EXPECT_GT(lines, 0);
}

// ---- The disk cache ----

TEST_F(HardeningBinaryTest, CacheEntriesThatAreFoldersPipesOrHugeAreSetAsideAndPaintedAgain) {
    // %s is a placeholder that shot replaces with the picture's name, so both runs differ in
    // nothing else. The fixed seed makes their pictures comparable, and -k 5 kills a run that
    // ignores the first signal.
    const std::string run = "timeout -k 5 30 " + std::string(STYLORA_BINARY) + " --headless --seed 1 " + DataDir() +
                            " --screenshot " + Path("%s.png") + " --at 1.5 2>" + Path("err.txt");
    const auto shot = [&](const std::string& name) {
        std::string command = run;
        command.replace(command.find("%s"), 2, name);
        return Shell(command);
    };
    ASSERT_EQ(shot("first"), 0) << Err();
    std::vector<fs::path> entries;
    for (const auto& e : fs::directory_iterator(dir_ / "cache" / "stylora")) entries.push_back(e.path());
    // Directory order is unspecified; sorting makes each entry get the same kind of damage every
    // time. At least four entries are needed so that all four kinds occur.
    std::sort(entries.begin(), entries.end());
    ASSERT_GE(entries.size(), 4u);
    // By i % 4 an entry becomes a folder with something in it, a pipe, a 64 GiB file or a 2 GiB
    // file, so entry 4 is a folder again. resize_file only sets the length, so on file systems
    // with sparse files the huge ones take almost no space.
    for (size_t i = 0; i < entries.size(); ++i) {
        fs::remove(entries[i]);
        if (i % 4 == 0) fs::create_directories(entries[i] / "a file of someone's");
        else if (i % 4 == 1) ASSERT_EQ(::mkfifo(entries[i].c_str(), 0600), 0);
        else std::ofstream(entries[i]).close(), fs::resize_file(entries[i], i % 4 == 2 ? 64ull << 30 : 2ull << 30);
    }
    EXPECT_EQ(shot("second"), 0) << "no abort, no hang: " << Err();
    EXPECT_TRUE(Has(Err(), "is not a file; moved to")) << "a folder, kept";
    const auto first = stylora::test::ReadPng(dir_ / "first.png"), second = stylora::test::ReadPng(dir_ / "second.png");
    ASSERT_TRUE(first && second);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing the pixel data.
    EXPECT_TRUE(first->pixels == second->pixels) << "every picture painted again";
}

TEST_F(HardeningBinaryTest, ACacheFolderAnotherUserMadeInTheTemporaryFolderIsNotUsed) {
    // With HOME and XDG_CACHE_HOME unset, the game falls back to TMPDIR, where its folder name
    // ends in the effective user id.
    const fs::path tmp = dir_ / "tmp", own = tmp / ("stylora-cache-" + std::to_string(::geteuid()));
    const std::string run = "env -u HOME -u XDG_CACHE_HOME TMPDIR=" + tmp.string() + " timeout -k 5 30 " + STYLORA_BINARY +
                            " --headless --max-seconds 2 --screenshot " + Path("shot.png") + " --at 1.5 " + DataDir() + " 2>" + Path("err.txt");
    for (const fs::path& folder : {tmp / "stylora-cache", own}) {
        fs::create_directories(folder);
        // With everything permitted, a write would succeed, so only the check of the owner can
        // keep these folders empty.
        fs::permissions(folder, fs::perms::all);
        if (::chown(folder.c_str(), 65534, 65534) != 0) GTEST_SKIP() << "only root can give a folder to another user";
    }
    EXPECT_EQ(Shell(run), 0) << Err();
    EXPECT_TRUE(Has(Err(), own.string() + " is not used (another user owns it)"));
    EXPECT_TRUE(fs::is_empty(tmp / "stylora-cache") && fs::is_empty(own)) << "nothing written in a folder others can write";

    // With the foreign folders gone the same command must make its own folder, open to its owner
    // alone, and fill it.
    fs::remove_all(tmp);
    fs::create_directories(tmp);
    EXPECT_EQ(Shell(run), 0) << Err();
    EXPECT_EQ(fs::status(own).permissions(), fs::perms::owner_all);
    EXPECT_FALSE(fs::is_empty(own)) << "a folder of the user's own is used";
}

// ---- Remote values through the whole start-up ----

TEST_F(HardeningBinaryTest, AnEndlessLoadingBarIsRefusedFromTheRemoteValuesAndFromTheStore) {
    // TimeFill and TimeInterval are out of range here, while ShowInterOpen is within it. One bad
    // value must not cost the others.
    Write("remote.json", R"({"TimeInterval": -100, "ShowInter": 1, "ShowInterOpen": 1000, "ShowBanner": 1,
                             "TimeFill": 2000000000, "TypeBanner": 0, "BannerId": "", "InterId": "",
                             "OpenAdsIdAdmob": "", "RewardId": "", "NativeIdNormal": "", "NativeIdBanner": "",
                             "NativeOnOff": 0, "TimeMinInitNaAds": 40, "TimeMaxInitNaAds": 60, "TimeLoopNaAds": 70,
                             "Random2ButtonNative": 20})");
    for (const std::string& source : {"--remote-config " + Path("remote.json"), std::string("--set-int TimeFill=2000000000")}) {
        SCOPED_TRACE(source);
        // Values stored by the first source would otherwise still be there for the second.
        fs::remove_all(dir_ / "data");
        const std::string trace = Path("trace.jsonl");
        EXPECT_EQ(Shell("timeout 120 " + std::string(STYLORA_BINARY) + " --headless --max-seconds 12 " + DataDir() + " " +
                        source + " --trace " + trace + " 2>" + Path("err.txt")),
                  0);
        bool reachedGame = false;
        // The name is read only from scene records, since && stops at another kind. Reaching
        // GamePlay within the 12 seconds of the run shows that the huge TimeFill was not used.
        for (auto& r : ReadTrace("trace.jsonl")) reachedGame |= r["kind"] == "scene" && r["name"] == "GamePlay";
        EXPECT_TRUE(reachedGame) << "the loading bar never filled";
        EXPECT_TRUE(Has(Err(), "TimeFill"));
    }
    fs::remove_all(dir_ / "data");
    EXPECT_EQ(Run("--headless --max-seconds 1 " + DataDir() + " --remote-config " + Path("remote.json")), 0);
    const auto stored = Stored();
    // A refused value must not be stored at all, not even cut down to the nearest limit, so the
    // keys are expected to be absent.
    EXPECT_FALSE(stored.contains("TimeFill"));
    EXPECT_FALSE(stored.contains("TimeInterval"));
    EXPECT_EQ(stored.value("ShowInterOpen", 0), 1000) << "the values in range are applied";
}

}  // namespace
