#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "platform/services/RemoteConfig.h"

namespace stylora {

class Engine;
struct RemoteAnswer;

// Remote values, simulated: a JSON object read from a file or fetched from
// an https address (with a timeout, off the main thread; plain http only on
// the loopback address). No source, no internet, a bad answer or one larger
// than kMaxBytes is a failed fetch. A download still running when the game
// closes is dropped at once.
//
// An address is asked as a good HTTP client asks: with a User-Agent, at most
// once per interval (the setting kIntervalKey, 12 h by default), and with the
// last good answer's ETag, so a 304 keeps it. The last good answer, kept in
// the data folder, stands in while it is fresh, off line and when a fetch fails.
class SimRemoteConfig : public RemoteConfig {
public:
    static constexpr long kTimeoutSeconds = 10;
    static constexpr size_t kMaxBytes = 512 * 1024;
    // The settings-store key of the least seconds between two downloads.
    static constexpr const char* kIntervalKey = "RemoteFetchIntervalSeconds";
    static constexpr int kDefaultIntervalSeconds = 12 * 3600;
    // Headless runs wait for a download (game time stands still meanwhile),
    // so its answer lands on the same frame in every run, as a file's does.
    // They wait kWaitSeconds at most: a download that has not answered by
    // then is dropped as failed, so a silent server does not hold the run.
    static constexpr int kWaitSeconds = 2;
    bool waitForDownloads = false;
    // The wall clock in Unix seconds, for the interval; tests set their own.
    std::function<int64_t()> unixNow = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    };

    SimRemoteConfig(Engine& engine, std::string source);
    ~SimRemoteConfig() override;

    void Fetch(double cacheSeconds, std::function<void()> done) override;
    void Activate(std::function<void()> done) override;
    std::string GetString(const std::string& key) const override;
    std::optional<double> GetDouble(const std::string& key) const override;

    // Values from a JSON object's text; false with a reason when it is not one.
    static bool ParseValues(const std::string& text, std::map<std::string, std::string>& out, std::string& error);

private:
    // How a fetch ended: its values, where they came from ("file", "download",
    // "not_modified", "stored") and, for a failure or a stored answer, why.
    struct Outcome {
        bool ok = false;
        std::map<std::string, std::string> values;
        std::string source, why;
    };
    static constexpr const char* kFromStored = "stored";
    static Outcome FromStored(const RemoteAnswer& stored, std::string why);
    void Post(Outcome outcome, std::function<void()> done);
    void Finish(Outcome outcome, std::function<void()> done);
    Engine& engine_;
    std::string source_;
    std::map<std::string, std::string> fetched_, active_;
    std::thread worker_;
    std::atomic<bool> closing_{false};  // tells the worker's download to stop
    std::atomic<bool> gaveUp_{false};   // ... because the headless wait is over
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace stylora
