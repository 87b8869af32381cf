#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>

#include "platform/DamagedFile.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/TextEscape.h"

namespace stylora {
namespace {

namespace fs = std::filesystem;

// How long to wait for another connection to let go of the file before
// telling the player it is in use.

// STRICT keeps each column to its type; the checks keep ints in range and
// exactly one of the two values set, so every row reads back as one PrefValue.
// SQLite keeps the layout as "CREATE TABLE " followed by this text.
constexpr const char* kTableLayout =
    "prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " int_value INTEGER CHECK (int_value BETWEEN -2147483648 AND 2147483647),"
    " text_value TEXT,"
    " CHECK ((int_value IS NULL) <> (text_value IS NULL))"
    ") STRICT, WITHOUT ROWID";

enum class Stage { Opening, Reading, Writing };

// Raised while opening when the file is not a readable database; Open sets
// the file aside and starts afresh.
class DamagedDatabase : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowFor(int rc, sqlite3* conn, const fs::path& path, Stage stage) {
    const std::string detail = conn != nullptr ? sqlite3_errmsg(conn) : sqlite3_errstr(rc);
    const std::string file = path.string();
    switch (rc & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            if (stage == Stage::Opening) throw DamagedDatabase(detail);
            throw PrefsError(fmt::format(
                "The settings file \"{}\" is damaged ({}). Restart Stylora: it sets the damaged file "
                "aside and starts with fresh settings.", file, detail));
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            throw PrefsError(fmt::format(
                "The settings file \"{}\" is in use by another program (is another Stylora running?). "
                "Close the other program and try again, or choose another folder with --data-dir.", file));
        case SQLITE_FULL:
            throw PrefsError(fmt::format(
                "Could not save to the settings file \"{}\": the disk is full. Free some disk space and "
                "try again.", file));
        default: break;
    }
    switch (stage) {
        case Stage::Opening:
            throw PrefsError(fmt::format(
                "Could not open the settings file \"{}\" ({}). Check that its folder can be read and "
                "written, or choose another folder with --data-dir.", file, detail));
        case Stage::Reading:
            throw PrefsError(fmt::format(
                "Could not read the settings file \"{}\" ({}). Check that its folder can be read.", file,
                detail));
        case Stage::Writing: break;
    }
    throw PrefsError(fmt::format(
        "Could not save to the settings file \"{}\" ({}). Check that its folder can be written and the "
        "disk is not full.", file, detail));
}

// What the file's type is when it is not a plain file.
const char* KindOf(fs::file_type type) {
    switch (type) {
        case fs::file_type::directory: return "a folder";
        case fs::file_type::fifo: return "a named pipe";
        case fs::file_type::socket: return "a socket";
        case fs::file_type::block:
        case fs::file_type::character: return "a device";
        default: return "not a plain file";
    }
}

// A file that does not even start like a database is set aside before SQLite
// opens it: SQLite would otherwise tidy away its "-wal" companion on close.
// Anything but a plain file is refused unread: opening a named pipe would wait
// for a writer for ever.
void RefuseForeignFile(const fs::path& path) {
    static constexpr std::string_view kHeader{"SQLite format 3\0", 16};
    std::error_code ec;
    const fs::file_type type = fs::status(path, ec).type();
    if (type == fs::file_type::not_found) return;  // a new file
    if (type != fs::file_type::regular) throw DamagedDatabase(std::string("it is ") + KindOf(type));
    std::ifstream in(path, std::ios::binary);
    if (!in) return;  // one SQLite will report on itself
    std::string start(kHeader.size(), '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<size_t>(in.gcount()));
    if (!start.empty() && start != kHeader) throw DamagedDatabase("it is not a SQLite database");
}

// "file:" URI of a file that nothing writes while it is read.
std::string ImmutableUri(const fs::path& path) {
    std::string uri = "file:";
    for (const unsigned char c : fs::absolute(path).string()) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) uri += static_cast<char>(c);
        else uri += fmt::format("%{:02X}", c);
    }
    return uri + "?immutable=1";
}

// The settings file and its log, copied into a new private folder; empty when they cannot be.
fs::path CopyWithLog(const fs::path& file, const fs::path& log) {
    std::string pattern = (fs::temp_directory_path() / "stylora-dump-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return {};
    const fs::path scratch = pattern;
    std::error_code ec;
    fs::copy_file(file, scratch / file.filename(), ec);
    if (!ec) fs::copy_file(log, scratch / (file.filename().string() + "-wal"), ec);
    if (!ec) return scratch;
    fs::remove_all(scratch, ec);
    return {};
}

void PrepareFolder(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!ec && !fs::is_directory(dir, ec)) ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) {
        throw PrefsError(fmt::format(
            "Cannot create the data folder \"{}\" ({}). Choose another folder with --data-dir.",
            dir.string(), ec.message()));
    }
    if (access(dir.c_str(), R_OK | W_OK | X_OK) != 0) {
        throw PrefsError(fmt::format(
            "Cannot read and write the data folder \"{}\" ({}). Fix its permissions or choose another "
            "folder with --data-dir.", dir.string(), std::strerror(errno)));
    }
}

// Resets a cached statement and drops its bindings however the use ends, so
// no binding outlives the text it points at.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* stmt) : stmt_(stmt) {}
    ~StatementUse() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    sqlite3_stmt* operator*() const { return stmt_; }

private:
    sqlite3_stmt* stmt_;
};

// An empty view may have a null data(), which SQLite would bind as NULL.
int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    return sqlite3_bind_text64(stmt, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text != nullptr ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
                           : std::string();
}

// The table's checks guarantee an int column in range or a text column.
PrefValue ColumnValue(sqlite3_stmt* stmt, int intColumn) {
    if (sqlite3_column_type(stmt, intColumn) == SQLITE_INTEGER) {
        return static_cast<int>(sqlite3_column_int64(stmt, intColumn));
    }
    return ColumnText(stmt, intColumn + 1);
}

}  // namespace

struct SqlitePrefsBackend::Db {
    fs::path path;
    sqlite3* conn = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;
    sqlite3_stmt* all = nullptr;

    fs::path scratch;  // a read-only open's private copy, when there is one

    explicit Db(fs::path file) : path(std::move(file)) {}
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;
    ~Db() {
        for (sqlite3_stmt* stmt : {get, set, erase, eraseAll, all}) sqlite3_finalize(stmt);
        sqlite3_close_v2(conn);
        if (std::error_code ec; !scratch.empty()) fs::remove_all(scratch, ec);
    }

    [[noreturn]] void Fail(int rc, Stage stage) const { ThrowFor(rc, conn, path, stage); }

    sqlite3_stmt* Prepare(const char* sql) const {
        sqlite3_stmt* stmt = nullptr;
        const int rc = sqlite3_prepare_v2(conn, sql, -1, &stmt, nullptr);
        if (rc != SQLITE_OK) Fail(rc, Stage::Opening);
        return stmt;
    }

    // Runs a fixed statement of the opening sequence; returns the first
    // column of its first row ("" when it has none).
    std::string Run(const char* sql) const {
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> stmt(Prepare(sql), &sqlite3_finalize);
        std::string first;
        int rc = sqlite3_step(stmt.get());
        if (rc == SQLITE_ROW) first = ColumnText(stmt.get(), 0);
        while (rc == SQLITE_ROW) rc = sqlite3_step(stmt.get());
        if (rc != SQLITE_DONE) Fail(rc, Stage::Opening);
        return first;
    }

    void StepToDone(sqlite3_stmt* stmt, Stage stage) const {
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE) Fail(rc, stage);
    }

    enum class Mode { ReadWrite, ReadOnly };
    // Null for a read-only connection to a file that holds no settings table
    // yet (a game stopped while it was making the file).
    static std::unique_ptr<Db> Connect(const fs::path& path, Mode mode, int busyTimeoutMs);
    bool RefuseForeignLayout() const;
};

// The file must hold nothing but this game's settings table (or nothing yet):
// anything else is another program's database, never to be written into.
// True when the settings table is there.
bool SqlitePrefsBackend::Db::RefuseForeignLayout() const {
    if (Run("SELECT count(*) FROM sqlite_schema WHERE name <> 'prefs'") != "0") {
        const std::string other = Run("SELECT name FROM sqlite_schema WHERE name <> 'prefs' ORDER BY name LIMIT 1");
        throw DamagedDatabase(fmt::format("it is another program's database: it holds {}", QuotedInput(other)));
    }
    const std::string layout = Run("SELECT sql FROM sqlite_schema WHERE name = 'prefs'");
    if (!layout.empty() && layout != std::string("CREATE TABLE ") + kTableLayout)
        throw DamagedDatabase("its settings table has a layout this game does not know");
    return !layout.empty();
}

// Durability: in WAL mode with synchronous=NORMAL each autocommitted write is
// in the log file when its call returns, so it survives the game being
// killed or crashing at any moment (what a phone does to games all day);
// the log is synced only at checkpoints. An OS crash or power cut can lose
// the last writes but never damages the file. Syncing every write instead
// (synchronous=FULL) would cost a disk flush per setting saved, most of a
// headless game's run time. Exclusive locking mode keeps the lock for the
// connection's lifetime (a second game on the same folder is refused at open)
// and, set before WAL is entered, means no shared-memory "-shm" file is used
// (so a reader needs no write access to the folder either). The checks run
// before anything is written: another program's database is never touched,
// and a read-only connection changes no mode and writes nothing.
std::unique_ptr<SqlitePrefsBackend::Db> SqlitePrefsBackend::Db::Connect(const fs::path& path, Mode mode,
                                                                        int busyTimeoutMs) {
    RefuseForeignFile(path);
    auto db = std::make_unique<Db>(path);
    std::string name = path.string();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (mode == Mode::ReadOnly) {
        // Read as it lies, leaving no "-wal" or "-shm" behind and needing no
        // write access. A log beside it (a game running, or one killed) holds
        // settings not yet in the file: then a private copy of both is read.
        std::error_code ec;
        const fs::path log = name + "-wal";
        if (fs::symlink_status(log, ec).type() == fs::file_type::regular) db->scratch = CopyWithLog(path, log);
        if (!db->scratch.empty()) {
            name = (db->scratch / path.filename()).string();
            flags = SQLITE_OPEN_READWRITE;
        } else {
            name = ImmutableUri(path);
            flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        }
    }
    const int rc = sqlite3_open_v2(name.c_str(), &db->conn, flags, nullptr);
    if (rc != SQLITE_OK) db->Fail(rc, Stage::Opening);
    sqlite3_busy_timeout(db->conn, busyTimeoutMs);
    // Until the file has passed its checks, closing must not fold the log
    // into it (or remove the log): a damaged file is set aside as it was.
    sqlite3_db_config(db->conn, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (mode == Mode::ReadWrite && sqlite3_db_readonly(db->conn, "main") == 1) {
        throw PrefsError(fmt::format(
            "The settings file \"{}\" can be read but not written. Make it writable, or choose another "
            "folder with --data-dir.", path.string()));
    }

    if (mode == Mode::ReadWrite) db->Run("PRAGMA locking_mode = EXCLUSIVE");
    if (const std::string check = db->Run("PRAGMA quick_check"); check != "ok") throw DamagedDatabase(check);
    if (!db->RefuseForeignLayout() && mode == Mode::ReadOnly) return nullptr;
    if (mode == Mode::ReadWrite) {
        if (const std::string journal = db->Run("PRAGMA journal_mode = WAL"); journal != "wal") {
            Log::Warn("Settings file \"{}\" kept journal mode \"{}\"; writes stay durable but slower", path.string(),
                      journal);
        }
        db->Run("PRAGMA synchronous = NORMAL");
        // A write transaction takes the exclusive lock now, not at the first save.
        db->Run("BEGIN IMMEDIATE");
        db->Run((std::string("CREATE TABLE IF NOT EXISTS ") + kTableLayout).c_str());
        db->Run("COMMIT");
        sqlite3_db_config(db->conn, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }

    db->get = db->Prepare("SELECT int_value, text_value FROM prefs WHERE key = ?1");
    db->set = db->Prepare(
        "INSERT INTO prefs (key, int_value, text_value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (key) DO UPDATE SET int_value = excluded.int_value, text_value = excluded.text_value");
    db->erase = db->Prepare("DELETE FROM prefs WHERE key = ?1");
    db->eraseAll = db->Prepare("DELETE FROM prefs");
    db->all = db->Prepare("SELECT key, int_value, text_value FROM prefs ORDER BY key");
    return db;
}

std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::Open(const fs::path& dataDir, int busyTimeoutMs) {
    PrepareFolder(dataDir);
    const fs::path path = dataDir / kFileName;
    try {
        return std::unique_ptr<SqlitePrefsBackend>(
            new SqlitePrefsBackend(path, Db::Connect(path, Db::Mode::ReadWrite, busyTimeoutMs)));
    } catch (const DamagedDatabase& damaged) {
        fs::path moved;
        try {
            moved = SetAsideDamagedFile(path, std::time(nullptr));
        } catch (const fs::filesystem_error& e) {
            throw PrefsError(fmt::format(
                "The settings file \"{}\" is damaged ({}) and could not be moved aside ({}). Move it away "
                "by hand, or choose another folder with --data-dir.", path.string(), damaged.what(), e.what()));
        }
        Log::Error("Settings file \"{}\" could not be used ({}); moved it to \"{}\" and started fresh settings",
                   path.string(), damaged.what(), moved.string());
    }
    try {
        return std::unique_ptr<SqlitePrefsBackend>(
            new SqlitePrefsBackend(path, Db::Connect(path, Db::Mode::ReadWrite, busyTimeoutMs)));
    } catch (const DamagedDatabase& damaged) {
        throw PrefsError(fmt::format(
            "A fresh settings file \"{}\" could not be started ({}). Choose another folder with --data-dir.",
            path.string(), damaged.what()));
    }
}

std::unique_ptr<PrefsBackend> SqlitePrefsBackend::OpenForReading(const fs::path& dataDir) {
    const fs::path path = dataDir / kFileName;
    std::error_code ec;
    if (fs::symlink_status(path, ec).type() == fs::file_type::not_found) {
        if (!fs::is_directory(dataDir, ec))
            throw PrefsError(fmt::format("There is no data folder \"{}\".", dataDir.string()));
        return std::make_unique<MemoryPrefsBackend>();  // nothing saved there yet
    }
    try {
        std::unique_ptr<Db> db = Db::Connect(path, Db::Mode::ReadOnly, kBusyTimeoutMs);
        if (!db) return std::make_unique<MemoryPrefsBackend>();  // made, but nothing saved in it yet
        return std::unique_ptr<SqlitePrefsBackend>(new SqlitePrefsBackend(path, std::move(db)));
    } catch (const DamagedDatabase& damaged) {
        throw PrefsError(fmt::format(
            "The settings file \"{}\" cannot be used ({}). Starting Stylora on this folder sets it aside "
            "and starts fresh settings.", path.string(), damaged.what()));
    }
}

bool SqlitePrefsBackend::IsStoreFile(const fs::path& dataDir, const fs::path& path) {
    std::error_code ec;
    const fs::path store = fs::weakly_canonical(fs::absolute(dataDir, ec) / kFileName, ec);
    const fs::path file = fs::weakly_canonical(fs::absolute(path, ec), ec);
    const auto same = [&](const fs::path& candidate) {
        std::error_code ignored;  // equivalent() catches hard links; it fails when either is absent
        return file == candidate || fs::equivalent(file, candidate, ignored);
    };
    if (same(store)) return true;
    for (const char* suffix : kSqliteCompanionSuffixes)
        if (same(fs::path(store.native() + suffix))) return true;
    return false;
}

SqlitePrefsBackend::SqlitePrefsBackend(fs::path path, std::unique_ptr<Db> db)
    : path_(std::move(path)), db_(std::move(db)) {}

SqlitePrefsBackend::~SqlitePrefsBackend() = default;

std::optional<PrefValue> SqlitePrefsBackend::Get(std::string_view key) const {
    StatementUse use(db_->get);
    if (const int rc = BindText(*use, 1, key); rc != SQLITE_OK) db_->Fail(rc, Stage::Reading);
    const int rc = sqlite3_step(*use);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) db_->Fail(rc, Stage::Reading);
    return ColumnValue(*use, 0);
}

void SqlitePrefsBackend::Set(std::string_view key, const PrefValue& value) {
    // The other value column stays unbound, which is NULL.
    StatementUse use(db_->set);
    int rc = BindText(*use, 1, key);
    if (const int* number = std::get_if<int>(&value)) {
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(*use, 2, *number);
    } else if (rc == SQLITE_OK) {
        rc = BindText(*use, 3, std::get<std::string>(value));
    }
    if (rc != SQLITE_OK) db_->Fail(rc, Stage::Writing);
    db_->StepToDone(*use, Stage::Writing);
}

void SqlitePrefsBackend::Delete(std::string_view key) {
    StatementUse use(db_->erase);
    if (const int rc = BindText(*use, 1, key); rc != SQLITE_OK) db_->Fail(rc, Stage::Writing);
    db_->StepToDone(*use, Stage::Writing);
}

void SqlitePrefsBackend::DeleteAll() {
    StatementUse use(db_->eraseAll);
    db_->StepToDone(*use, Stage::Writing);
}

std::map<std::string, PrefValue> SqlitePrefsBackend::All() const {
    std::map<std::string, PrefValue> out;
    StatementUse use(db_->all);
    int rc = sqlite3_step(*use);
    for (; rc == SQLITE_ROW; rc = sqlite3_step(*use)) out.emplace(ColumnText(*use, 0), ColumnValue(*use, 1));
    if (rc != SQLITE_DONE) db_->Fail(rc, Stage::Reading);
    return out;
}

}  // namespace stylora
