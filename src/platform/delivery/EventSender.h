#pragma once
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "platform/delivery/EventQueue.h"

namespace stylora::delivery {

// Where the events go: "AnalyticsUrl" (https, or http on the loopback
// address), "AnalyticsAppId" and "AnalyticsSecret". The secret travels only
// in the request and is never logged.
struct CollectorConfig {
    std::string url;
    std::string appId;
    std::string secret;
    bool operator==(const CollectorConfig&) const = default;
    // Empty when usable, else why not (naming no secret).
    std::string Problem() const;
};

// What one post to a collector came to.
struct PostResult {
    long status = 0;           // HTTP status; 0 when no answer came
    double retryAfterSeconds = -1;
    std::string body;
};

// Posts a body to the URL with the app id and secret added to its query;
// `validate` posts to the collector's checking path ("/debug" before the
// URL's path). Returns at once with status 0 when `abort` turns true.
PostResult PostBatch(const CollectorConfig& config, const std::string& body, bool validate,
                     const std::atomic<bool>* abort = nullptr);

// The sender thread: oldest events first, a batch at a time, deleted from the
// queue only after a 2xx. Failures back off with jitter, a 429 waits what it
// says, and offline it waits for the device. When stopped it may finish
// delivering for a short while, then leaves the rest for the next start.
class EventSender {
public:
    static constexpr double kDrainSeconds = 2.0;
    // Events logged within this long after the first go out together.
    static constexpr double kGatherSeconds = 0.5;
    static constexpr double kLongestBackoffSeconds = 300;

    explicit EventSender(std::filesystem::path queueFile, uint32_t seed);
    ~EventSender();

    void Configure(const CollectorConfig& config);
    void SetOnline(bool online);
    // Something was queued.
    void Wake();

    int64_t sent() const { return sent_; }

private:
    void Run();
    // Blocks until a batch may go out; false when the thread is to end.
    bool WaitForWork();
    // Sends one batch; the last event it delivered, or none.
    std::optional<QueuedEvent> SendOne(EventQueue& queue, const std::string& installId);
    double Backoff();

    std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    bool done_ = false;
    CollectorConfig config_;
    bool online_ = true;
    bool pending_ = true;
    bool stopping_ = false;
    std::atomic<bool> abort_{false};
    std::atomic<int64_t> sent_{0};
    double retryAt_ = 0;      // steady seconds before which nothing is sent
    double gatherUntil_ = 0;  // steady seconds until which a new batch may grow
    int failures_ = 0;
    std::mt19937 jitter_;
    std::thread thread_;
};

}  // namespace stylora::delivery
