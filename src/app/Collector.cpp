#include "app/Collector.h"

#include <httplib.h>

#include <chrono>
#include <pthread.h>

#include <csignal>
#include <thread>
#include <iostream>
#include <mutex>

#include <nlohmann/json.hpp>

#include "app/Runner.h"
#include "platform/delivery/Measurement.h"
#include "platform/delivery/SqliteDb.h"

namespace stylora::app {
namespace {

using delivery::SqliteDb;
namespace Measurement = delivery::Measurement;

constexpr const char* kLayout =
    "CREATE TABLE IF NOT EXISTS events ("
    " id INTEGER PRIMARY KEY, app_instance_id TEXT NOT NULL, seq INTEGER NOT NULL,"
    " session_id INTEGER, name TEXT NOT NULL, raw_name TEXT, timestamp_micros INTEGER,"
    " params TEXT NOT NULL, user_properties TEXT NOT NULL, consent TEXT NOT NULL,"
    " received_micros INTEGER NOT NULL, UNIQUE (app_instance_id, seq));"
    "CREATE TABLE IF NOT EXISTS rejected ("
    " id INTEGER PRIMARY KEY, app_instance_id TEXT, event TEXT NOT NULL, problems TEXT NOT NULL,"
    " received_micros INTEGER NOT NULL);";

int64_t NowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class Store {
public:
    explicit Store(const std::filesystem::path& file)
        : db_(file, kLayout),
          keep_(db_.Prepare("INSERT OR IGNORE INTO events (app_instance_id, seq, session_id, name, raw_name,"
                            " timestamp_micros, params, user_properties, consent, received_micros)"
                            " VALUES (?,?,?,?,?,?,?,?,?,?)")),
          reject_(db_.Prepare(
              "INSERT INTO rejected (app_instance_id, event, problems, received_micros) VALUES (?,?,?,?)")) {}

    // Keeps the good events of a body the check let through, once each, and
    // the rejected ones with their problems. Returns how many were new.
    int Keep(const Measurement::Findings& found) {
        std::lock_guard lock(mutex_);
        const nlohmann::json& body = found.body;
        const std::string id = body["app_instance_id"];
        const std::string consent = body.contains("consent") ? body["consent"].dump() : "{}";
        const std::string userProperties = body.contains("user_properties") ? body["user_properties"].dump() : "{}";
        const int64_t now = NowMicros();
        delivery::Transaction t(db_);
        int added = 0;
        for (size_t i = 0; i < found.events.size(); ++i) {
            const auto& event = body["events"][i];
            const auto& problems = found.events[i];
            if (!problems.empty()) {
                reject_.Reset();
                reject_.Bind(1, id).Bind(2, event.dump()).Bind(3, nlohmann::json(problems).dump()).Bind(4, now).Run();
                continue;
            }
            const auto& params = event["params"];
            keep_.Reset();
            keep_.Bind(1, id)
                .Bind(2, params[Measurement::kSeqParam].get<int64_t>())
                .Bind(3, params.value("session_id", int64_t{0}))
                .Bind(4, event["name"].get<std::string>())
                .Bind(5, params.value(Measurement::kRawNameParam, event["name"].get<std::string>()))
                .Bind(6, event.value("timestamp_micros", body.value("timestamp_micros", int64_t{0})))
                .Bind(7, params.dump())
                .Bind(8, userProperties)
                .Bind(9, consent)
                .Bind(10, now)
                .Run();
            added += static_cast<int>(db_.Changes());
        }
        t.Commit();
        return added;
    }

private:
    std::mutex mutex_;
    SqliteDb db_;
    // Prepared once; each use resets them first (a failed step leaves one unreset).
    delivery::Statement keep_, reject_;
};

nlohmann::json ValidationMessages(const std::vector<std::string>& problems) {
    nlohmann::json messages = nlohmann::json::array();
    for (const auto& p : problems) messages.push_back({{"description", p}, {"validationCode", "VALUE_INVALID"}});
    return {{"validationMessages", messages}};
}

// What reaches the log of a request: never its query, which holds the secret.
void LogRequest(const httplib::Request& req, int status, const std::string& note) {
    std::cerr << "collector: " << req.method << " " << req.path << " -> " << status << (note.empty() ? "" : " ")
              << note << "\n";
}

void Handle(Store& store, const CollectorOptions& o, bool validate, const httplib::Request& req,
            httplib::Response& res) {
    const std::string secret = req.get_param_value("api_secret");
    if (secret.empty() || req.get_param_value("firebase_app_id").empty() || (!o.secret.empty() && secret != o.secret)) {
        res.status = 403;
        LogRequest(req, res.status, "(no app id, or a wrong secret)");
        return;
    }
    const auto found = Measurement::Check(req.body);
    // The checking path only answers. Collecting, a body that breaks a rule as a
    // whole is refused; one bad event is kept aside and the rest are stored.
    if (validate || found.refused()) {
        const auto problems = found.All();
        res.status = validate ? 200 : 400;
        res.set_content(ValidationMessages(problems).dump(), "application/json");
        LogRequest(req, res.status,
                   validate ? std::to_string(problems.size()) + " validation messages" : problems.front());
        return;
    }
    const int added = store.Keep(found);
    res.status = 204;
    LogRequest(req, res.status, std::to_string(found.events.size()) + " events, " + std::to_string(added) + " new");
}

}  // namespace

int RunCollector(const CollectorOptions& o) {
    std::unique_ptr<Store> store;
    try {
        store = std::make_unique<Store>(o.db);
    } catch (const delivery::DbError& e) {
        std::cerr << "stylora collector: " << e.what() << "\n";
        return kExitUsage;
    }
    httplib::Server server;
    server.set_payload_max_length(4 * Measurement::kMaxBodyBytes);
    for (bool validate : {false, true})
        server.Post(validate ? "/debug/mp/collect" : "/mp/collect",
                    [&, validate](const httplib::Request& req, httplib::Response& res) {
                        Handle(*store, o, validate, req, res);
                    });
    if (!server.bind_to_port(o.host, o.port)) {
        std::cerr << "stylora collector: cannot listen on " << o.host << ":" << o.port << "\n";
        return kExitUsage;
    }
    // SIGTERM and SIGINT are taken by a thread of their own (the server's threads
    // inherit the mask), so stopping runs outside a signal handler.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::thread stopper([&server, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.stop();
    });
    std::cout << "collector: listening on http://" << o.host << ":" << o.port << "/mp/collect, storing in "
              << o.db.string() << std::endl;
    server.listen_after_bind();
    // When the server ended by itself the thread still waits: release it (a thread that
    // already took its signal is not yet joined, so this is harmless).
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return kExitOk;
}

}  // namespace stylora::app
