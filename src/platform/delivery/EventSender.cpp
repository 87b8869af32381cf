/*
 * Delivers queued events to an HTTP collector from a background thread. Callers only change flags
 * under the mutex and signal wake_; Run waits in WaitForWork until those flags and the timers
 * allow a send, then SendOne reads, posts and, on success, deletes a batch. It repeats until a
 * batch comes up empty. The mutex is not held during a request, so callers do not wait on the
 * network, and abort_ is atomic so that the transfer can poll it.
 */
#include "platform/delivery/EventSender.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include "platform/Log.h"
#include "platform/delivery/EventQueue.h"
#include "platform/delivery/Measurement.h"

namespace stylora::delivery {
namespace {

// Steady time, so that a change of the wall clock neither shortens nor stretches a wait.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Returning less than it was given makes libcurl fail the transfer, so an overlong answer ends
// with status 0.
size_t Append(char* data, size_t size, size_t count, void* out) {
    auto* body = static_cast<std::string*>(out);
    if (body->size() > 1 << 20) return 0;  // an answer this long is not a collector's
    body->append(data, size * count);
    return size * count;
}

// Called for each header line, whose name may come in any case. The text is copied first because
// libcurl does not end it with a null. A Retry-After given as a date does not parse as a number
// and leaves the value at -1.
size_t ReadRetryAfter(char* data, size_t size, size_t count, void* out) {
    const std::string line(data, size * count);
    constexpr std::string_view name = "retry-after:";
    if (line.size() > name.size()) {
        std::string head = line.substr(0, name.size());
        std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
        if (head == name) {
            char* end = nullptr;
            const double seconds = std::strtod(line.c_str() + name.size(), &end);
            if (end != line.c_str() + name.size() && seconds >= 0) *static_cast<double*>(out) = seconds;
        }
    }
    return size * count;
}

// A nonzero return makes libcurl give up the transfer; with no flag it runs to its end or timeout.
int Aborted(void* abort, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return abort != nullptr && static_cast<const std::atomic<bool>*>(abort)->load() ? 1 : 0;
}

struct UrlParts {
    std::string scheme, host, path;
};

// Fails on a URL that does not parse, lacks a scheme or host, or already has a query, since
// PostBatch appends its own starting with "?".
bool Split(const std::string& url, UrlParts& parts) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> u(curl_url(), &curl_url_cleanup);
    if (!u || curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    auto part = [&](CURLUPart which, std::string& out) {
        char* text = nullptr;
        if (curl_url_get(u.get(), which, &text, 0) != CURLUE_OK) return false;
        out = text;
        curl_free(text);
        return true;
    };
    if (!part(CURLUPART_SCHEME, parts.scheme) || !part(CURLUPART_HOST, parts.host)) return false;
    if (!part(CURLUPART_PATH, parts.path)) parts.path = "/";
    std::string query;
    return !part(CURLUPART_QUERY, query);  // the app id and secret are settings of their own
}

std::string Escaped(CURL* c, const std::string& text) {
    char* e = curl_easy_escape(c, text.c_str(), static_cast<int>(text.size()));
    std::string out = e != nullptr ? e : "";
    curl_free(e);
    return out;
}

}  // namespace

std::string CollectorConfig::Problem() const {
    if (url.empty()) return "no collector is set (AnalyticsUrl)";
    UrlParts parts;
    if (!Split(url, parts)) return "AnalyticsUrl is not a URL without a query";
    const bool loopback = parts.host == "127.0.0.1" || parts.host == "localhost" || parts.host == "[::1]";
    if (parts.scheme != "https" && !(parts.scheme == "http" && loopback))
        return "AnalyticsUrl must be https (plain http only on the loopback address)";
    if (appId.empty() || secret.empty()) return "AnalyticsAppId and AnalyticsSecret must both be set";
    return "";
}

PostResult PostBatch(const CollectorConfig& config, const std::string& body, bool validate,
                     const std::atomic<bool>* abort) {
    PostResult result;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) return result;
    CURL* c = curl.get();
    std::string url = config.url;
    UrlParts parts;
    // The search starts past "://" so that its slashes are not taken for the path: "/collect"
    // becomes "/debug/collect".
    if (validate && Split(config.url, parts))
        url.insert(url.find(parts.path, parts.scheme.size() + 3), "/debug");  // the collector's checking path
    url += "?firebase_app_id=" + Escaped(c, config.appId) + "&api_secret=" + Escaped(c, config.secret);
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is not followed; its 3xx status comes back and SendOne counts it as a failure.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);
    // libcurl keeps this pointer without copying, so body must live until the transfer is done.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 5L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, 20L);
    // Keeps libcurl from using signals for timeouts, which is unsuitable in a program with several
    // threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Stylora analytics");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &result.body);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, ReadRetryAfter);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &result.retryAfterSeconds);
    // Progress calls are off by default; without this Aborted would not run.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Aborted);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(abort));
    if (curl_easy_perform(c) == CURLE_OK) curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.status);
    curl_slist_free_all(headers);
    return result;
}

// thread_ is declared last, so the other members exist before Run starts using them.
EventSender::EventSender(std::filesystem::path queueFile, uint32_t seed)
    : file_(std::move(queueFile)), jitter_(seed), thread_([this] { Run(); }) {}

// Waiting on finished_ releases the mutex, so the thread can go on sending for up to
// kDrainSeconds. After that abort_ breaks off a running request, and join makes sure the thread is
// gone before the members are.
EventSender::~EventSender() {
    std::unique_lock lock(mutex_);
    stopping_ = true;
    wake_.notify_all();
    // What is queued may go out for a moment more; the rest waits for the next start.
    finished_.wait_for(lock, std::chrono::duration<double>(kDrainSeconds), [this] { return done_; });
    abort_ = true;
    lock.unlock();
    wake_.notify_all();
    thread_.join();
}

void EventSender::Configure(const CollectorConfig& config) {
    {
        std::lock_guard lock(mutex_);
        // The outbox calls this for each event; without the early return every event would wipe
        // the retry wait.
        if (config == config_) return;
        config_ = config;
        pending_ = true;
        retryAt_ = 0;
        failures_ = 0;
    }
    wake_.notify_all();
}

void EventSender::SetOnline(bool online) {
    {
        std::lock_guard lock(mutex_);
        if (online == online_) return;
        online_ = online;
        pending_ = true;
    }
    wake_.notify_all();
}

void EventSender::Wake() {
    {
        std::lock_guard lock(mutex_);
        // Only the first Wake opens the gathering window: one at 10.0 s sets 10.5, and another at
        // 10.3 leaves it there, so a steady stream of events cannot put off the send.
        if (!pending_) gatherUntil_ = SteadySeconds() + kGatherSeconds;
        pending_ = true;
    }
    wake_.notify_all();
}

// Call with the mutex held and failures_ at least 1. Four failures give a base of 8 s and a wait
// of 8 to 12 s; from the tenth on the base is 300 s, and jitter can take the wait to 450.
double EventSender::Backoff() {
    // Doubling from 1 s, with up to half of it again as jitter, so that many
    // players coming back online do not all ask at once.
    const double base = std::min(kLongestBackoffSeconds, std::pow(2.0, std::min(failures_ - 1, 12)));
    return base + std::uniform_real_distribution<double>(0, base / 2)(jitter_);
}

std::optional<QueuedEvent> EventSender::SendOne(EventQueue& queue, const std::string& installId) {
    CollectorConfig config;
    {
        std::lock_guard lock(mutex_);
        config = config_;
    }
    std::vector<QueuedEvent> oldest = queue.Oldest(Measurement::kMaxEventsPerRequest);
    const Measurement::Batch batch = Measurement::Build(installId, oldest);
    // WaitForWork has cleared pending_, so returning here lets the thread sleep until something
    // new happens.
    if (batch.seqs.empty()) return std::nullopt;
    const PostResult r = PostBatch(config, batch.body, false, &abort_);
    std::lock_guard lock(mutex_);
    // Set on either outcome: after a success more rows may be left, and after a failure the same
    // ones must be tried again.
    pending_ = true;
    if (r.status >= 200 && r.status < 300) {
        // This and the index below rely on the batch being a leading run of the rows read,
        // possibly shorter than all of them.
        queue.DeleteThrough(batch.seqs.back());
        sent_ += static_cast<int64_t>(batch.seqs.size());
        failures_ = 0;
        retryAt_ = 0;
        return std::move(oldest[batch.seqs.size() - 1]);
    }
    ++failures_;
    // A 429 asking for 600 s waits 300; one without a usable number of seconds backs off like
    // other failures.
    const double wait = r.status == 429 && r.retryAfterSeconds >= 0
                            ? std::min(r.retryAfterSeconds, kLongestBackoffSeconds)
                            : Backoff();
    retryAt_ = SteadySeconds() + wait;
    if (failures_ == 1 || failures_ % 10 == 0)
        Log::Info("analytics: the collector answered {} ({} failures in a row); retrying in {:.1f} s", r.status,
                  failures_, wait);
    return std::nullopt;
}

bool EventSender::WaitForWork() {
    std::unique_lock lock(mutex_);
    for (;;) {
        const double now = SteadySeconds();
        const bool usable = online_ && config_.Problem().empty();
        // While stopping, the thread ends as soon as it would have to wait: offline, nothing
        // pending, or a retry still ahead.
        if (stopping_ && (abort_ || !usable || !pending_ || retryAt_ > now)) {
            done_ = true;
            finished_.notify_all();
            return false;
        }
        // Stopping skips the gathering window but not the retry time.
        const double sendAt = std::max(retryAt_, stopping_ ? 0.0 : gatherUntil_);
        if (usable && pending_ && sendAt <= now) {
            pending_ = false;  // a Wake while sending sets it again
            gatherUntil_ = 0;
            return true;
        }
        if (usable && pending_)
            wake_.wait_for(lock, std::chrono::duration<double>(sendAt - now));
        else
            wake_.wait(lock);
    }
}

void EventSender::Run() {
    std::unique_ptr<EventQueue> queue;
    std::string installId;
    while (WaitForWork()) {
        try {
            // Opened on this thread and inside the try, so a file that fails to open is tried
            // again after a backoff.
            if (!queue) {
                queue = std::make_unique<EventQueue>(file_);
                installId = queue->InstallId();
            }
            const std::optional<QueuedEvent> last = SendOne(*queue, installId);
            if (!last) continue;
            if (const int64_t dropped = queue->TakeDropped(); dropped > 0) {
                // Told once, when sending resumes, in the session that resumed it.
                QueuedEvent report = *last;
                report.name = "analytics_events_dropped";
                report.params = nlohmann::ordered_json::object();
                report.params["count"] = dropped;
                report.engagementMsec = 1;
                // The report gets its own sequence number and goes out with a later batch;
                // pending_ is already set by SendOne.
                queue->Append(report);
            }
        } catch (const std::exception& e) {
            Log::Warn("analytics: the event queue failed ({}); trying again later", e.what());
            std::lock_guard lock(mutex_);
            pending_ = true;
            // Must come before Backoff, whose exponent is failures_ - 1.
            ++failures_;
            retryAt_ = SteadySeconds() + Backoff();
        }
    }
}

}  // namespace stylora::delivery
