/*
 * Tests the key-value store on three levels: the contract shared by the memory and SQLite
 * backends, the SQLite file under kills, write failures, locks and damage, and the Prefs class on
 * top with its fallbacks, listener and dump. The SQLite tests work in a temporary folder and
 * reopen the store there to show that values reached the file. A store has to be closed before the
 * next one opens on the same folder, or that one is refused. Tests that kill or limit a process do
 * so in a forked child, whose wait status brings the outcome back.
 */
#include "platform/Prefs.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <csignal>
#include <climits>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/DamagedFile.h"
#include "platform/Log.h"

namespace stylora {
namespace {

namespace fs = std::filesystem;

// A described key is read and written only with its own type.
template <typename K>
concept ReadsAsInt = requires(Prefs& p, K k) { p.GetInt(k); };
template <typename K>
concept ReadsAsText = requires(Prefs& p, K k) { p.GetString(k); };
template <typename K>
concept WritesInt = requires(Prefs& p, K k) { p.SetInt(k, 1); };
template <typename K>
concept WritesText = requires(Prefs& p, K k) { p.SetString(k, ""); };
// Using a key with the wrong type must fail to compile. The concepts turn such a call into false
// instead of a build error, so the refusal itself can be asserted.
static_assert(ReadsAsInt<IntKey> && WritesInt<IntKey> && !ReadsAsText<IntKey> && !WritesText<IntKey>);
static_assert(ReadsAsText<TextKey> && WritesText<TextKey> && !ReadsAsInt<TextKey> && !WritesInt<TextKey>);

// A fresh folder per test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder() {
        // The process id separates test programs running side by side; the counter separates
        // folders made within one test, such as the fixture's own and the one for each damage
        // case.
        static std::atomic<int> counter{0};
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = fs::temp_directory_path() /
                ("stylora-prefs-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" + test->name());
        fs::create_directories(path_);
    }
    ~TempFolder() {
        // With an error code remove_all reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // A copy would remove the same folder a second time, possibly while the other object still
    // uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void WriteFile(const fs::path& path, const std::string& bytes) {
    // The stream is a temporary, closed at the end of the statement, so the bytes can be read back
    // as soon as this returns. Earlier contents are replaced.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

::testing::AssertionResult Contains(const std::string& text, const std::string& part) {
    // On failure both strings are printed, which a plain true or false would not give.
    if (text.find(part) != std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << text << "\" lacks \"" << part << "\"";
}

// The message of the PrefsError that `open` throws ("" when it throws none).
template <typename F>
std::string PrefsErrorOf(F&& open) {
    // Only PrefsError is caught; another exception passes through and fails the test. When nothing
    // is thrown the empty result lacks the expected words, so the Contains checks fail too.
    try {
        open();
    } catch (const PrefsError& e) {
        return e.what();
    }
    return "";
}

// Collects the errors logged while it lives, with the console kept quiet.
class LoggedErrors {
public:
    LoggedErrors() {
        Log::SetConsole(false);
        // The callback keeps a pointer to this object, so the object has to stay where it was
        // built.
        listener_ = Log::AddListener([this](LogLevel level, std::string_view text) {
            // The text arrives as a view, so a string of its own is kept for the checks made
            // later.
            if (level == LogLevel::Error) texts.emplace_back(text);
        });
    }
    ~LoggedErrors() { Log::SetConsole(true); }
    std::vector<std::string> texts;

private:
    // Declared after texts and so destroyed before it, while the list the callback appends to
    // still exists.
    Subscription listener_;
};

// Runs `body` in a child process and returns its wait status.
template <typename F>
int RunInChild(F&& body) {
    const pid_t pid = fork();
    if (pid == 0) {
        body();
        // _exit ends the child without running exit handlers or flushing output buffers copied
        // from the parent, and keeps it from going on with the parent's remaining tests.
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // This is the raw status, not an exit code: callers take it apart with WIFSIGNALED or
    // WIFEXITED first.
    return status;
}

// ---- The contract both backends keep ----

template <typename Backend>
class PrefsBackendContract : public ::testing::Test {
protected:
    std::unique_ptr<PrefsBackend> Make() {
        // The SQLite backend needs a folder and comes from Open, while the memory one is simply
        // constructed. The choice is made at compile time, so the branch not taken need not
        // compile for that type.
        if constexpr (std::is_same_v<Backend, SqlitePrefsBackend>) {
            return SqlitePrefsBackend::Open(folder_.path());
        } else {
            return std::make_unique<Backend>();
        }
    }

private:
    // Belongs to the fixture, so it outlives the store, which is a local of the test body.
    TempFolder folder_;
};

using Backends = ::testing::Types<MemoryPrefsBackend, SqlitePrefsBackend>;
// Each TYPED_TEST below runs once per backend. The fixture is a dependent base there, which is why
// its members are reached through this->.
TYPED_TEST_SUITE(PrefsBackendContract, Backends);

TYPED_TEST(PrefsBackendContract, StoresReplacesAndDeletes) {
    auto store = this->Make();
    store->Set("low", INT_MIN);
    store->Set("high", INT_MAX);
    store->Set("empty", std::string());
    store->Set("swap", 5);
    // The new value also changes the type; the number must be gone, not kept beside the text.
    store->Set("swap", std::string("now text"));
    store->Set("gone", 1);
    store->Delete("gone");
    // Deleting a key that was never set has to pass without an error.
    store->Delete("never-there");

    EXPECT_EQ(store->Get("empty"), PrefValue(std::string())) << "an empty string is a value, not an absence";
    EXPECT_EQ(store->Get("gone"), std::nullopt);
    const std::map<std::string, PrefValue> expected = {
        {"empty", std::string()}, {"high", INT_MAX}, {"low", INT_MIN}, {"swap", std::string("now text")}};
    EXPECT_EQ(store->All(), expected);

    store->DeleteAll();
    EXPECT_TRUE(store->All().empty());
    EXPECT_EQ(store->Get("high"), std::nullopt);
}

TYPED_TEST(PrefsBackendContract, HostileKeysAndValuesAreJustData) {
    // The explicit length of 10 keeps the whole last key: three letters, the NUL byte and six more
    // letters. Without it the string would end at "nul".
    const std::vector<std::string> keys = {"x'); DROP TABLE prefs;--", "' OR '1'='1", "", "%s%n", "ключ 🎀",
                                           std::string("nul\0inside", 10)};
    auto store = this->Make();
    // Each value contains its key, so the same awkward bytes are tried as data too.
    for (const auto& key : keys) store->Set(key, "value of " + key);
    store->Set("count", static_cast<int>(keys.size()));

    for (const auto& key : keys) EXPECT_EQ(store->Get(key), PrefValue("value of " + key)) << key;
    // One more than the keys because of "count"; two keys falling together would make it fewer.
    EXPECT_EQ(store->All().size(), keys.size() + 1);
    // "nul" is exactly what would be left of the last key if it were handled as a C string.
    EXPECT_EQ(store->Get("nul"), std::nullopt) << "a key must not be cut at a NUL byte";
}

// ---- The SQLite file ----

class SqlitePrefsTest : public ::testing::Test {
protected:
    fs::path DbPath() const { return folder_.path() / SqlitePrefsBackend::kFileName; }
    // A store that is in use is reported after a short wait, not the game's two seconds.
    std::unique_ptr<SqlitePrefsBackend> Open() const { return SqlitePrefsBackend::Open(folder_.path(), kShortBusyMs); }
    // In milliseconds. Tests that expect a refusal wait about this long for the lock before the
    // error comes.
    static constexpr int kShortBusyMs = 50;
    const fs::path& Folder() const { return folder_.path(); }

private:
    TempFolder folder_;
};

TEST_F(SqlitePrefsTest, ValuesSurviveReopening) {
    // The store is a temporary that closes at the end of the statement, which frees the folder for
    // the next Open.
    Open()->Set("PlayerData", std::string(R"({"level":3})"));
    {
        auto store = Open();
        store->Set("TutPK", 1);
        store->Delete("PlayerData");
        // Setting a key again after deleting it must bring it back with the new value; level 4 is
        // what the reopened store shows.
        store->Set("PlayerData", std::string(R"({"level":4})"));
    }
    const std::map<std::string, PrefValue> expected = {{"PlayerData", std::string(R"({"level":4})")},
                                                       {"TutPK", 1}};
    EXPECT_EQ(Open()->All(), expected);
}

TEST_F(SqlitePrefsTest, WriteIsKeptWhenTheProcessIsKilledRightAfterTheCall) {
    const int status = RunInChild([this] {
        // No exception may leave the child's body, or the child would carry on inside the test
        // runner. Exit status 2 marks that case, apart from the kill the parent expects.
        try {
            auto store = Open();
            store->Set("coins", 42);
            store->Set("name", std::string("Ava"));
            raise(SIGKILL);  // with the store still open: no close, no checkpoint
        } catch (...) {
            _exit(2);
        }
    });
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    // The log still being there shows that no orderly close happened, so the reopening below has
    // to recover the values.
    EXPECT_TRUE(fs::exists(DbPath().native() + "-wal")) << "the child should have died with its log open";

    auto store = Open();
    EXPECT_EQ(store->Get("coins"), PrefValue(42));
    EXPECT_EQ(store->Get("name"), PrefValue(std::string("Ava")));
}

TEST_F(SqlitePrefsTest, FailedWriteThrowsAndKeepsEarlierValues) {
    const int status = RunInChild([this] {
        try {
            auto store = Open();
            // Written before the limit applies, so that there is an earlier value the failed write
            // could harm.
            store->Set("kept", 7);
            // The file size limit stands in for a full disk.
            signal(SIGXFSZ, SIG_IGN);
            // The soft and hard limits are both 256 KiB, far below the 4 MiB value written next.
            // With SIGXFSZ ignored, a write past the limit fails with an error that SQLite can
            // report; by default the signal would end the child.
            const rlimit limit{256 * 1024, 256 * 1024};
            setrlimit(RLIMIT_FSIZE, &limit);
            try {
                store->Set("big", std::string(4 * 1024 * 1024, 'x'));
            } catch (const PrefsError& e) {
                _exit(std::string(e.what()).find(DbPath().string()) != std::string::npos ? 0 : 3);
            }
            _exit(4);
        } catch (...) {
            _exit(2);
        }
    });
    ASSERT_TRUE(WIFEXITED(status)) << "child status " << status;
    ASSERT_EQ(WEXITSTATUS(status), 0) << "2: setup failed, 3: message lacks the path, 4: no PrefsError";

    // The limit was set in the child alone, so the parent opens and writes the file without it.
    auto store = Open();
    EXPECT_EQ(store->Get("kept"), PrefValue(7));
    EXPECT_EQ(store->Get("big"), std::nullopt);
}

TEST_F(SqlitePrefsTest, DataFolderThatCannotBeAFolderIsRefusedByName) {
    const fs::path file = Folder() / "plain-file";
    WriteFile(file, "not a folder");
    // Two ways to fail: a folder below a plain file, and the plain file itself given as the
    // folder.
    for (const fs::path& dataDir : {file / "stylora", file}) {
        const std::string message = PrefsErrorOf([&] { SqlitePrefsBackend::Open(dataDir); });
        EXPECT_TRUE(Contains(message, dataDir.string()));
        EXPECT_TRUE(Contains(message, "--data-dir"));
    }
    EXPECT_EQ(ReadFile(file), "not a folder");
}

TEST_F(SqlitePrefsTest, MissingDataFolderIsCreated) {
    const fs::path nested = Folder() / "a" / "b";
    SqlitePrefsBackend::Open(nested)->Set("k", 1);
    EXPECT_TRUE(fs::is_regular_file(nested / SqlitePrefsBackend::kFileName));
}

TEST_F(SqlitePrefsTest, FileLockedByAnotherConnectionIsReportedAsInUse) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(DbPath().c_str(), &other), SQLITE_OK);
    // The open transaction keeps the exclusive lock until the ROLLBACK below, which also undoes
    // the table, so nothing of the other connection's work stays in the file.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; CREATE TABLE t (x); INSERT INTO t VALUES (1);", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);

    const std::string message = PrefsErrorOf([&] { Open(); });
    EXPECT_TRUE(Contains(message, "in use by another program (is another Stylora running?)"));
    EXPECT_TRUE(Contains(message, DbPath().string()));

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_NO_THROW(Open()->Set("after", 1)) << "once the other program lets go, the file opens";
}

TEST_F(SqlitePrefsTest, SecondStoreOnTheSameFolderIsRefusedWhileTheFirstLives) {
    auto first = Open();
    first->Set("k", 1);
    EXPECT_TRUE(Contains(PrefsErrorOf([&] { Open(); }), "in use by another program"));
    // The refused attempt must leave the first store able to write.
    first->Set("k", 2);
    // Destroying the store releases the folder; only then can the last line open it and read 2.
    first.reset();
    EXPECT_EQ(Open()->Get("k"), PrefValue(2));
}

// Fills the first table page of a real store with garbage: the header still
// says SQLite, the contents do not.
void SmashTablePage(const fs::path& db) {
    std::string bytes = ReadFile(db);
    // The file has to reach past byte 8192, so that the overwritten range lies wholly inside it.
    ASSERT_GT(bytes.size(), 8192u);
    // Overwrites bytes 4096 to 8191, the second page when pages are 4096 bytes. SQLite's header is
    // at the start of the first page and stays as it was.
    std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\xA5');
    WriteFile(db, bytes);
}

TEST_F(SqlitePrefsTest, DamagedFileIsSetAsideWithItsLogAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        // A plain function pointer is enough since the lambdas below capture nothing.
        void (*damage)(const fs::path& db);
    };
    const Case cases[] = {
        {"not a database", [](const fs::path& db) { WriteFile(db, std::string(3000, 'z') + "not sqlite"); }},
        {"smashed page",
         [](const fs::path& db) {
             // A value of 5000 characters does not fit into one 4096-byte page, so the file grows
             // beyond the two pages SmashTablePage needs. The temporary store closes before the
             // file is read and overwritten.
             SqlitePrefsBackend::Open(db.parent_path())->Set("lost", std::string(5000, 'q'));
             SmashTablePage(db);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path db = folder.path() / SqlitePrefsBackend::kFileName;
        c.damage(db);
        WriteFile(db.native() + "-wal", "stale log");
        // Read before Open, which moves the damaged file away and puts a new one under the same
        // name.
        const std::string damagedBytes = ReadFile(db);

        // Has to exist before Open, since the error is logged while the store is being opened.
        LoggedErrors errors;
        auto store = SqlitePrefsBackend::Open(folder.path());

        std::vector<fs::path> setAside;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            // The log set aside shares the prefix and ends in "-wal"; leaving it out makes the
            // list count damaged databases only.
            if (name.rfind("prefs.db.corrupt-", 0) == 0 && !name.ends_with("-wal")) setAside.push_back(entry.path());
        }
        ASSERT_EQ(setAside.size(), 1u);
        EXPECT_EQ(ReadFile(setAside[0]), damagedBytes);
        // The old log has to move along with its database, so that it is not left beside the fresh
        // one.
        EXPECT_EQ(ReadFile(setAside[0].native() + "-wal"), "stale log");
        ASSERT_EQ(errors.texts.size(), 1u);
        EXPECT_TRUE(Contains(errors.texts[0], db.string()));
        EXPECT_TRUE(Contains(errors.texts[0], setAside[0].string()));

        EXPECT_TRUE(store->All().empty());
        store->Set("fresh", 1);
        store.reset();
        EXPECT_EQ(SqlitePrefsBackend::Open(folder.path())->Get("fresh"), PrefValue(1));
    }
}

TEST_F(SqlitePrefsTest, SettingAsideNeverOverwritesAnEarlierDamagedFile) {
    // One fixed time for both calls gives both files the same stamp and forces the clash of names.
    const std::time_t when = 1700000000;
    WriteFile(DbPath(), "first");
    const fs::path first = SetAsideDamagedFile(DbPath(), when);
    WriteFile(DbPath(), "second");
    WriteFile(DbPath().native() + "-shm", "second shm");
    const fs::path second = SetAsideDamagedFile(DbPath(), when);

    // "prefs.db.corrupt-" then the stamp YYYYMMDD-HHMMSS, digits apart from the dash.
    const std::string name = first.filename().string();
    const std::string stamp = name.substr(std::string("prefs.db.corrupt-").size());
    // The stamp has 15 characters: eight digits, the dash at index 8 and six more digits, hence 14
    // digits in all. Only this shape is checked, not the time it spells.
    EXPECT_TRUE(name.starts_with("prefs.db.corrupt-") && stamp.size() == 15 && stamp[8] == '-' &&
                std::count_if(stamp.begin(), stamp.end(), ::isdigit) == 14)
        << name;
    // The number follows the stamp and comes before a companion's ending, so the second file's
    // shared-memory companion ends in "-2-shm".
    EXPECT_EQ(second.native(), first.native() + "-2");
    EXPECT_EQ(ReadFile(first), "first");
    EXPECT_EQ(ReadFile(second), "second");
    EXPECT_EQ(ReadFile(second.native() + "-shm"), "second shm");
    EXPECT_FALSE(fs::exists(DbPath()));
}

// ---- The store the game uses ----

TEST(PrefsTest, AbsentOrOtherTypedKeysReadTheFallback) {
    Prefs prefs(std::make_unique<MemoryPrefsBackend>());
    prefs.SetString("name", "Ava");
    prefs.SetInt("level", 3);

    // A value of the other type is not converted: the text "Ava" read as a number gives the
    // fallback 7, just as a missing key would.
    EXPECT_EQ(prefs.GetInt("name", 7), 7);
    EXPECT_EQ(prefs.GetString("level", "none"), "none");
    // Without a fallback argument, a missing number reads as 0 and missing text as "".
    EXPECT_EQ(prefs.GetInt("missing"), 0);
    EXPECT_EQ(prefs.GetString("missing"), "");
    EXPECT_EQ(prefs.GetInt("level", 7), 3);
    EXPECT_EQ(prefs.GetString("name"), "Ava");
    EXPECT_TRUE(prefs.HasKey("name"));
    EXPECT_FALSE(prefs.HasKey("missing"));
}

TEST(PrefsTest, ListenerHearsEachSetAfterItLandsAndNoDeletes) {
    Prefs prefs(std::make_unique<MemoryPrefsBackend>());
    std::vector<std::pair<std::string, PrefValue>> heard;
    std::vector<std::string> storedWhenHeard;
    prefs.SetWriteListener([&](std::string_view key, const PrefValue& value) {
        heard.emplace_back(key, value);
        // Reading the store from inside the listener captures its contents at that moment, so a
        // listener called before the value was stored would show up in the dump.
        storedWhenHeard.push_back(prefs.Dump().dump());
    });
    prefs.SetInt("a", 1);
    prefs.SetString("b", "x");
    prefs.DeleteKey("a");
    prefs.DeleteAll();

    const std::vector<std::pair<std::string, PrefValue>> expected = {{"a", 1}, {"b", std::string("x")}};
    EXPECT_EQ(heard, expected);
    // The first dump holds only "a", the second both keys. The two deletes that follow add no
    // third entry.
    const std::vector<std::string> stored = {R"({"a":1})", R"({"a":1,"b":"x"})"};
    EXPECT_EQ(storedWhenHeard, stored) << "each value is stored before the listener runs";
}

TEST(PrefsTest, DumpIsOneObjectSortedByKeyWithTypedValues) {
    Prefs prefs(std::make_unique<MemoryPrefsBackend>());
    // An empty store gives an empty object, not null.
    EXPECT_EQ(prefs.Dump().dump(), "{}");
    prefs.SetInt("zeta", 1);
    prefs.SetString("alpha", "x");
    prefs.SetInt("Mid", -5);
    prefs.SetString("num", "12");
    // Keys sort by byte value, so the capital in "Mid" puts it before "alpha". The text "12" keeps
    // its quotes, while the number -5 has none.
    EXPECT_EQ(prefs.Dump().dump(), R"({"Mid":-5,"alpha":"x","num":"12","zeta":1})");
}

}  // namespace
}  // namespace stylora
