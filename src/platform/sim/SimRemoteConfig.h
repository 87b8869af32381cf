#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "platform/services/RemoteConfig.h"

namespace stylora {

class Engine;

// Remote values, simulated: a JSON object read from a file or fetched from
// an http(s) address (with a timeout, off the main thread). No source, no
// internet, a bad answer or one larger than kMaxBytes is a failed fetch. A
// download still running when the game closes is dropped at once.
class SimRemoteConfig : public RemoteConfig {
public:
    static constexpr long kTimeoutSeconds = 10;
    static constexpr size_t kMaxBytes = 512 * 1024;
    // Headless runs wait for a download (game time stands still meanwhile),
    // so its answer lands on the same frame in every run, as a file's does.
    // They wait kWaitSeconds at most: a download that has not answered by
    // then is dropped as failed, so a silent server does not hold the run.
    static constexpr int kWaitSeconds = 2;
    bool waitForDownloads = false;

    SimRemoteConfig(Engine& engine, std::string source);
    ~SimRemoteConfig() override;

    void Fetch(double cacheSeconds, std::function<void()> done) override;
    void Activate(std::function<void()> done) override;
    std::string GetString(const std::string& key) const override;
    std::optional<double> GetDouble(const std::string& key) const override;

    // Values from a JSON object's text; false with a reason when it is not one.
    static bool ParseValues(const std::string& text, std::map<std::string, std::string>& out, std::string& error);

private:
    void Finish(bool ok, std::map<std::string, std::string> values, const std::string& error,
                std::function<void()> done);
    Engine& engine_;
    std::string source_;
    std::map<std::string, std::string> fetched_, active_;
    std::thread worker_;
    std::atomic<bool> closing_{false};  // tells the worker's download to stop
    std::atomic<bool> gaveUp_{false};   // ... because the headless wait is over
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace stylora
