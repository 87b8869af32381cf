#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace stylora::delivery {

// A failed SQLite call, with the database's own message.
class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Statement;

// One connection to a small database file of our own (the event queue, the
// collector's store): WAL, normal syncs, a busy wait for the other thread.
class SqliteDb {
public:
    // `layout` (CREATE ... IF NOT EXISTS statements) is set up with the file.
    explicit SqliteDb(const std::filesystem::path& path, const char* layout = nullptr, int busyTimeoutMs = 5000);
    ~SqliteDb();
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    void Exec(const char* sql);
    Statement Prepare(const char* sql);
    int64_t Changes() const;
    int64_t LastInsertId() const;
    sqlite3* raw() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

// A prepared statement; binds are 1-based, columns 0-based. Step returns
// true while it yields rows.
class Statement {
public:
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(Statement&& other) noexcept : db_(other.db_), stmt_(other.stmt_) { other.stmt_ = nullptr; }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, int64_t value);
    Statement& Bind(int index, const std::string& value);
    bool Step();
    void Run() { Step(); }
    void Reset();
    int64_t Int(int column) const;
    std::string Text(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// BEGIN IMMEDIATE .. COMMIT, rolled back when left by an exception.
class Transaction {
public:
    explicit Transaction(SqliteDb& db) : db_(db) { db_.Exec("BEGIN IMMEDIATE"); }
    ~Transaction();
    void Commit();

private:
    SqliteDb& db_;
    bool done_ = false;
};

}  // namespace stylora::delivery
