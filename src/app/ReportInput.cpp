/*
 * Turns a file in one of three formats into a single sorted list of events. The first 16 bytes
 * tell a SQLite database from a JSON Lines trace, and the columns of its events table tell which
 * of two stores a database is. Each reader fills the same ReportInput and names its kind; the
 * common sort comes afterwards, so no reader has to deliver the final order. An unsuitable file
 * throws, while an unreadable trace line is skipped and unreadable params become an empty object.
 */
#include "app/ReportInput.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "platform/delivery/SqliteDb.h"

namespace stylora::app {
namespace {

using delivery::SqliteDb;

// A file that is too short or cannot be opened yields fewer than 16 bytes and counts as no
// database, so it goes on to ReadTrace. The explicit length 16 keeps the closing zero byte in the
// comparison.
bool IsSqlite(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char head[16] = {};
    in.read(head, sizeof head);
    return in.gcount() == 16 && std::string(head, 16) == std::string("SQLite format 3\0", 16);
}

// The table name is pasted into the SQL as it stands, so pass a plain name. A table that does not
// exist has no columns and gives false.
bool HasColumn(SqliteDb& db, const char* table, const std::string& column) {
    auto s = db.Prepare((std::string("SELECT name FROM pragma_table_info('") + table + "')").c_str());
    while (s.Step())
        if (s.Text(0) == column) return true;
    return false;
}

nlohmann::json Params(const std::string& text) {
    // With exceptions switched off, bad JSON gives a discarded value, which is no object; it
    // becomes {} just as an array or a number does.
    auto j = nlohmann::json::parse(text, nullptr, false);
    return j.is_object() ? j : nlohmann::json::object();
}

// A queue belongs to one install, so its id is looked up once and put on each event; "device"
// stands in when the meta table has no such row.
void ReadQueue(SqliteDb& db, ReportInput& in) {
    in.kind = "queue";
    std::string install = "device";
    {
        auto s = db.Prepare("SELECT value FROM meta WHERE key = 'install_id'");
        if (s.Step()) install = s.Text(0);
    }
    auto s = db.Prepare("SELECT session_id, timestamp_micros, name, params FROM events ORDER BY seq");
    while (s.Step()) in.events.push_back({install, s.Int(0), s.Int(1), s.Text(2), Params(s.Text(3))});
}

void ReadCollector(SqliteDb& db, ReportInput& in) {
    in.kind = "collector";
    auto s = db.Prepare("SELECT app_instance_id, session_id, timestamp_micros, raw_name, params FROM events ORDER BY id");
    while (s.Step()) in.events.push_back({s.Text(0), s.Int(1), s.Int(2), s.Text(3), Params(s.Text(4))});
    auto r = db.Prepare("SELECT COUNT(*) FROM rejected");
    // COUNT(*) yields exactly one row, even for an empty table, so the result of Step needs no
    // test.
    r.Step();
    in.rejectedByCollector = r.Int(0);
}

void ReadTrace(const std::filesystem::path& file, ReportInput& in) {
    in.kind = "trace";
    std::ifstream lines(file);
    if (!lines) throw std::runtime_error("cannot read " + file.string());
    std::string line;
    int64_t run = 1;
    double lastT = -1;
    while (std::getline(lines, line)) {
        const auto r = nlohmann::json::parse(line, nullptr, false);
        if (!r.is_object() || !r.contains("t") || !r["t"].is_number()) continue;
        const double t = r["t"].get<double>();
        // Times 0, 5, 9, 0, 3 give runs 1, 1, 1, 2, 2.
        if (t < lastT) ++run;  // a later run on the same trace file starts again from 0
        lastT = t;
        // This test comes after the time bookkeeping on purpose: records that are not events also
        // show where a new run begins.
        if (r.value("kind", "") != "event" || !r.contains("name") || !r["name"].is_string()) continue;
        in.events.push_back({"trace", run, static_cast<int64_t>(t * 1e6), r["name"].get<std::string>(),
                             r.contains("params") && r["params"].is_object() ? r["params"] : nlohmann::json::object()});
    }
}

}  // namespace

ReportInput ReadReportInput(const std::filesystem::path& file) {
    ReportInput in;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) throw std::runtime_error(file.string() + " is not a file");
    if (IsSqlite(file)) {
        SqliteDb db(file);
        if (HasColumn(db, "events", "engagement_msec")) ReadQueue(db, in);
        else if (HasColumn(db, "events", "app_instance_id")) ReadCollector(db, in);
        else throw std::runtime_error(file.string() + " is neither the game's event queue nor a collector's store");
        in.wallClock = true;
    } else {
        ReadTrace(file, in);
    }
    // Being stable, the sort leaves events with equal keys in the order they were read: seq, id or
    // place in the trace.
    std::stable_sort(in.events.begin(), in.events.end(), [](const ReportEvent& a, const ReportEvent& b) {
        return std::tie(a.install, a.session, a.micros) < std::tie(b.install, b.session, b.micros);
    });
    return in;
}

}  // namespace stylora::app
