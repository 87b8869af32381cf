/*
 * Keeps analytics events in an SQLite table, plus a small key-value table for the install id, the
 * session counter and the count of dropped events. Append adds at the high end and trims the low
 * end past the bound; a reader takes the oldest rows and deletes through the last one it
 * delivered. Steps that read and then write are wrapped in a transaction, since several
 * connections may work on the file.
 */
#include "platform/delivery/EventQueue.h"

#include <random>

#include <fmt/format.h>

namespace stylora::delivery {
namespace {

// AUTOINCREMENT keeps a sequence number from being handed out again after its row is deleted, even
// when the table has been emptied.
constexpr const char* kLayout =
    "CREATE TABLE IF NOT EXISTS events ("
    " seq INTEGER PRIMARY KEY AUTOINCREMENT,"
    " session_id INTEGER NOT NULL, session_number INTEGER NOT NULL,"
    " timestamp_micros INTEGER NOT NULL, engagement_msec INTEGER NOT NULL,"
    " consent INTEGER NOT NULL, name TEXT NOT NULL,"
    " params TEXT NOT NULL, user_properties TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;";

// Four 32-bit draws, each padded to 8 digits, give 32 characters; InstallId relies on that length
// to recognise a stored id.
std::string RandomHex32() {
    std::random_device device;
    std::string id;
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", device());
    return id;
}

}  // namespace

EventQueue::EventQueue(const std::filesystem::path& file, int64_t bound) : db_(file, kLayout), bound_(bound) {}

std::string EventQueue::Meta(const char* key) {
    auto s = db_.Prepare("SELECT value FROM meta WHERE key = ?");
    s.Bind(1, std::string(key));
    return s.Step() ? s.Text(0) : "";
}

void EventQueue::SetMeta(const char* key, const std::string& value) {
    db_.Prepare("INSERT OR REPLACE INTO meta (key, value) VALUES (?, ?)").Bind(1, std::string(key)).Bind(2, value).Run();
}

// A missing id, or one of the wrong length, is replaced. Read and write share a transaction
// because the game and the sender both ask for it and must get the same one.
std::string EventQueue::InstallId() {
    Transaction t(db_);
    std::string id = Meta("install_id");
    if (id.size() != 32) {
        id = RandomHex32();
        SetMeta("install_id", id);
    }
    t.Commit();
    return id;
}

int64_t EventQueue::NextSessionNumber() {
    Transaction t(db_);
    const std::string stored = Meta("session_number");
    const int64_t next = (stored.empty() ? 0 : std::stoll(stored)) + 1;
    SetMeta("session_number", std::to_string(next));
    t.Commit();
    return next;
}

int64_t EventQueue::Append(const QueuedEvent& e) {
    Transaction t(db_);
    db_.Prepare(
           "INSERT INTO events (session_id, session_number, timestamp_micros, engagement_msec, consent, name, params,"
           " user_properties) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(1, e.sessionId)
        .Bind(2, e.sessionNumber)
        .Bind(3, e.timestampMicros)
        .Bind(4, e.engagementMsec)
        .Bind(5, int64_t{e.consentGranted ? 1 : 0})
        .Bind(6, e.name)
        .Bind(7, e.params.dump())
        .Bind(8, e.userProperties.dump())
        .Run();
    const int64_t seq = db_.LastInsertId();
    // Only the oldest rows are ever deleted, so the rows are one run of
    // sequence numbers and the count is their span.
    auto span = db_.Prepare("SELECT MIN(seq) FROM events");
    // The row just inserted is in the table, so MIN has a value here.
    span.Step();
    // With a bound of 50000, rows from 11 and a new seq of 50011, this is 50011 - 11 + 1 - 50000 =
    // 1, so the delete below removes seq 11 alone.
    const int64_t excess = seq - span.Int(0) + 1 - bound_;
    if (excess > 0) {
        db_.Prepare("DELETE FROM events WHERE seq < ?").Bind(1, span.Int(0) + excess).Run();
        const std::string dropped = Meta("dropped");
        SetMeta("dropped", std::to_string((dropped.empty() ? 0 : std::stoll(dropped)) + excess));
    }
    t.Commit();
    return seq;
}

std::vector<QueuedEvent> EventQueue::Oldest(size_t count) {
    auto s = db_.Prepare(
        "SELECT seq, session_id, session_number, timestamp_micros, engagement_msec, consent, name, params,"
        " user_properties FROM events ORDER BY seq LIMIT ?");
    s.Bind(1, static_cast<int64_t>(count));
    std::vector<QueuedEvent> events;
    while (s.Step()) {
        QueuedEvent e;
        e.seq = s.Int(0);
        e.sessionId = s.Int(1);
        e.sessionNumber = s.Int(2);
        e.timestampMicros = s.Int(3);
        e.engagementMsec = s.Int(4);
        e.consentGranted = s.Int(5) == 1;
        e.name = s.Text(6);
        // Parsing without exceptions yields a non-object for damaged text, which becomes an empty
        // object below, so one bad row cannot block the rows behind it.
        e.params = nlohmann::ordered_json::parse(s.Text(7), nullptr, false);
        e.userProperties = nlohmann::ordered_json::parse(s.Text(8), nullptr, false);
        if (!e.params.is_object()) e.params = nlohmann::ordered_json::object();
        if (!e.userProperties.is_object()) e.userProperties = nlohmann::ordered_json::object();
        events.push_back(std::move(e));
    }
    return events;
}

// Deletes from the low end only, which keeps the remaining rows the unbroken run that Append
// counts by.
void EventQueue::DeleteThrough(int64_t seq) { db_.Prepare("DELETE FROM events WHERE seq <= ?").Bind(1, seq).Run(); }

int64_t EventQueue::Count() {
    auto s = db_.Prepare("SELECT COUNT(*) FROM events");
    s.Step();
    return s.Int(0);
}

// The count is read and zeroed in one transaction, so a drop recorded by another connection is not
// wiped unseen.
int64_t EventQueue::TakeDropped() {
    Transaction t(db_);
    const std::string dropped = Meta("dropped");
    if (!dropped.empty()) SetMeta("dropped", "0");
    t.Commit();
    return dropped.empty() ? 0 : std::stoll(dropped);
}

}  // namespace stylora::delivery
