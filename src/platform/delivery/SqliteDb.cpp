/*
 * Wraps SQLite's C calls in owning objects and turns their failures into DbError. SqliteDb holds
 * the connection, Statement one prepared query on it, and Transaction a write that rolls back
 * unless committed. A statement is bound, stepped, read, and reset before it is bound again.
 * Statements and transactions must end before their SqliteDb, whose connection they use.
 */
#include "platform/delivery/SqliteDb.h"

#include <sqlite3.h>

namespace stylora::delivery {
namespace {

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    throw DbError(what + ": " + (db != nullptr ? sqlite3_errmsg(db) : "out of memory"));
}

}  // namespace

SqliteDb::SqliteDb(const std::filesystem::path& path, const char* layout, int busyTimeoutMs) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle. Its message is copied before the close that
        // frees it.
        const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw DbError("cannot open " + path.string() + ": " + message);
    }
    sqlite3_busy_timeout(db_, busyTimeoutMs);
    try {
        // Setting the file up (WAL, the layout) waits for no disk flush: cut
        // short, it is set up again at the next open, and no row is written
        // yet. Rows then go under NORMAL: a committed one survives the process
        // being killed.
        Exec("PRAGMA synchronous = OFF");
        Exec("PRAGMA journal_mode = WAL");
        // Runs at every open, so it must tolerate tables that already exist.
        if (layout) Exec(layout);
        Exec("PRAGMA synchronous = NORMAL");
    } catch (const DbError&) {
        sqlite3_close(db_);  // not a database: no destructor will run
        throw;
    }
}

SqliteDb::~SqliteDb() { sqlite3_close(db_); }

void SqliteDb::Exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(db_, sql);
}

Statement SqliteDb::Prepare(const char* sql) { return Statement(db_, sql); }

int64_t SqliteDb::Changes() const { return sqlite3_changes64(db_); }

int64_t SqliteDb::LastInsertId() const { return sqlite3_last_insert_rowid(db_); }

Statement::Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) Fail(db, sql);
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::Bind(int index, int64_t value) {
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) Fail(db_, "bind");
    return *this;
}

Statement& Statement::Bind(int index, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may be a temporary.
    if (sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        Fail(db_, "bind");
    return *this;
}

bool Statement::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(db_, "step");
}

void Statement::Reset() {
    // The result is ignored: it only repeats an error Step has already thrown.
    sqlite3_reset(stmt_);
    // A reset alone keeps the old values; cleared parameters read as NULL until bound again.
    sqlite3_clear_bindings(stmt_);
}

int64_t Statement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

std::string Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // The byte count is asked for after the text, since fetching the text may convert the value.
    // NULL comes back as an empty string.
    return text != nullptr ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : "";
}

Transaction::~Transaction() {
    // Calls SQLite directly, because Exec could throw out of a destructor.
    if (!done_) sqlite3_exec(db_.raw(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    db_.Exec("COMMIT");
    // Reached only when COMMIT succeeded; otherwise the destructor still rolls back.
    done_ = true;
}

}  // namespace stylora::delivery
