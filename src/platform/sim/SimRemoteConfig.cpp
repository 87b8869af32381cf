/*
 * Fetches a set of named values from a file or a web address and serves them as strings or
 * numbers. Fetch settles on an Outcome, from the file, the stored answer or a worker thread's
 * download, and hands it to the main thread's queue; Finish then records it and calls the caller's
 * callback. Fetched values stay apart from the ones being read until Activate copies them over, so
 * a caller fetches, waits for the callback, then activates. The value maps and the status are
 * touched on the main thread alone; the worker shares just the two atomic flags.
 */
#include "platform/sim/SimRemoteConfig.h"

#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/Trace.h"
#include "platform/sim/RemoteAnswer.h"
#include "platform/sim/RemoteDownload.h"

namespace stylora {
namespace {

// rfind from position 0 can match only at the start, so this is a prefix test. It is
// case-sensitive, and a source it turns down is read as a file path.
bool IsUrl(const std::string& s) { return s.rfind("http://", 0) == 0 || s.rfind("https://", 0) == 0; }

std::string TooLarge(const std::string& what) { return RemoteTooLarge(what, SimRemoteConfig::kMaxBytes); }

// A file source, read whole when it is a plain file within the size limit.
bool ReadSource(const std::string& path, std::string& text, std::string& error) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::is_regular_file(status)) {
        error = std::filesystem::exists(status) ? path + " is not a file" : "cannot read " + path;
        return false;
    }
    // A size that cannot be read comes back as the largest possible value, so that file is refused
    // here as well. Exactly 524288 bytes still passes.
    if (std::filesystem::file_size(path, ec) > SimRemoteConfig::kMaxBytes) {
        error = TooLarge(path);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    // The size is checked again on what was really read, since the file may have grown after the
    // first check. An empty file passes here and is turned down later as not being JSON.
    if (!in || whole.str().size() > SimRemoteConfig::kMaxBytes) {
        error = in ? TooLarge(path) : "cannot read " + path;
        return false;
    }
    text = whole.str();
    return true;
}

}  // namespace

SimRemoteConfig::SimRemoteConfig(Engine& engine, std::string source) : engine_(engine), source_(std::move(source)) {
    // libcurl's global set-up is not thread-safe: do it here, on the main
    // thread, before any download runs on the worker.
    static const bool curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!curlReady) Log::Warn("remote values: the download library failed to start");
}

SimRemoteConfig::~SimRemoteConfig() {
    *alive_ = false;
    // Must come before the join: it tells a running download to stop, so that closing does not
    // wait out the whole timeout.
    closing_ = true;
    if (worker_.joinable()) worker_.join();
}

bool SimRemoteConfig::ParseValues(const std::string& text, std::map<std::string, std::string>& out, std::string& error) {
    // With exceptions off, bad JSON gives a discarded value instead of throwing. The caller's map
    // is cleared only after this check, so a failed parse leaves it as it was.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "the remote values are not a JSON object";
        return false;
    }
    out.clear();
    for (auto& [key, value] : j.items()) {
        if (value.is_string()) out[key] = value.get<std::string>();
        else if (value.is_number() || value.is_boolean()) out[key] = value.dump();
        else out[key] = "";  // arrays, objects and null read as empty text
    }
    return true;
}

void SimRemoteConfig::Finish(Outcome outcome, std::function<void()> done) {
    const bool ok = outcome.ok;
    status_ = ok ? FetchStatus::Success : FetchStatus::Failure;
    if (ok) {
        // Replaced on success only: after a failure the values of the last good fetch remain for
        // Activate.
        fetched_ = std::move(outcome.values);
        if (!outcome.why.empty()) Log::Info("remote values: {} answer: {}", outcome.source, outcome.why);
    } else if (source_.empty()) {
        Log::Info("remote values: {}", outcome.why);
    } else {
        Log::Warn("remote values: {}", outcome.why);
    }
    if (engine_.trace().enabled()) {
        Trace::Record r = {{"op", "fetch"}, {"status", ok ? "success" : "failure"}, {"keys", ok ? fetched_.size() : 0}};
        if (!outcome.source.empty()) r["source"] = outcome.source;
        if (!outcome.why.empty()) r["why"] = outcome.why;
        engine_.trace().Write("remote_config", r);
    }
    done();
}

// On the main thread; the answer arrives on the next frame, as a service's does.
void SimRemoteConfig::Post(Outcome outcome, std::function<void()> done) {
    // The queued call may outlive this object. The weak pointer expires with it, and the outcome
    // is then dropped without calling done.
    std::weak_ptr<bool> alive = alive_;
    engine_.queue().Post([this, alive, outcome = std::move(outcome), done = std::move(done)]() mutable {
        if (!alive.expired()) Finish(std::move(outcome), std::move(done));
    });
}

SimRemoteConfig::Outcome SimRemoteConfig::FromStored(const RemoteAnswer& stored, std::string why) {
    Outcome o;
    o.source = kFromStored;
    o.why = std::move(why);
    std::string error;
    o.ok = ParseValues(stored.body, o.values, error);
    if (!o.ok) o.why += "; " + error;
    return o;
}

// The cache time passed in is ignored; the interval comes from the settings store. Every way out
// posts its outcome, early refusals included, so callers get failures by the same route as
// successes.
void SimRemoteConfig::Fetch(double, std::function<void()> done) {
    status_ = FetchStatus::Pending;
    Outcome failed;
    if (source_.empty()) failed.why = "no source given (--remote-config FILE|URL)";
    else if (IsUrl(source_)) failed.why = RefusedRemoteUrl(source_);
    if (failed.why.empty() && !IsUrl(source_)) {
        if (!engine_.device().internetReachable) failed.why = "no internet connection";
        else {
            Outcome o;
            o.source = "file";
            std::string text;
            // A failed read skips the parse, so its own reason is the one reported.
            o.ok = ReadSource(source_, text, o.why) && ParseValues(text, o.values, o.why);
            return Post(std::move(o), std::move(done));
        }
    }
    if (!failed.why.empty()) return Post(std::move(failed), std::move(done));

    // An address: the last good answer stands in while it is fresh, or when the game is off line.
    std::optional<RemoteAnswer> stored = RemoteAnswer::Load(engine_.dataDir(), source_);
    const int64_t now = unixNow();
    // A negative setting counts as 0.
    const int64_t interval = std::max(0, engine_.prefs().GetInt(kIntervalKey, kDefaultIntervalSeconds));
    if (stored && stored->Fresh(now, interval))
        return Post(FromStored(*stored, "fetched " + std::to_string(now - stored->fetchedUnixSeconds) +
                                            " s ago, within the interval of " + std::to_string(interval) + " s"),
                    std::move(done));
    if (!engine_.device().internetReachable) {
        if (stored) return Post(FromStored(*stored, "no internet connection"), std::move(done));
        failed.why = "no internet connection";
        return Post(std::move(failed), std::move(done));
    }
    // An earlier worker must be joined before the thread is assigned again, or the program would
    // terminate, and before the flags are reset, as it still reads them. This blocks the main
    // thread until that download ends.
    if (worker_.joinable()) worker_.join();  // one fetch at a time
    closing_ = gaveUp_ = false;
    auto answered = std::make_shared<std::promise<void>>();
    std::future<void> answer = answered->get_future();
    // The worker touches no member but the two flags: it posts through what it was given here.
    std::weak_ptr<bool> alive = alive_;
    MainThreadQueue* queue = &engine_.queue();
    worker_ = std::thread([this, alive, queue, answered, now, stored = std::move(stored), url = source_,
                           dataDir = engine_.dataDir(), done = std::move(done)]() mutable {
        HttpAnswer http;
        Outcome o;
        o.source = "download";
        if (Download(url, stored ? stored->etag : "", kTimeoutSeconds, kMaxBytes, closing_, http)) {
            if (http.status == 304) {
                // The stored values are still current, so only their time moves on and the
                // interval starts again from this fetch.
                stored->fetchedUnixSeconds = now;
                o = FromStored(*stored, "");
                o.source = "not_modified";
                stored->Save(dataDir);
            } else if (ParseValues(http.body, o.values, o.why)) {
                o.ok = true;
                // A failed save does not fail the fetch: the values are used and the reason is
                // only noted. With no data folder nothing is noted.
                if (!RemoteAnswer{url, http.etag, now, http.body}.Save(dataDir) && !dataDir.empty())
                    o.why = "the answer could not be kept in " + dataDir.string();
            }
        } else {
            o.why = http.error;
        }
        // Closing the game also stops a download; gaveUp_ tells the two cases apart.
        if (!o.ok && gaveUp_) o.why = "no answer within " + std::to_string(kWaitSeconds) + " s, the most a headless run waits";
        // A failed download applies nothing, as any failed fetch: the values
        // applied last time are still in the settings store.
        queue->Post([this, alive, o = std::move(o), done = std::move(done)]() mutable {
            if (!alive.expired()) Finish(std::move(o), std::move(done));
        });
        // Signalled after the post, so a waiting Fetch returns with the outcome already queued.
        answered->set_value();
    });
    if (!waitForDownloads) return;
    if (answer.wait_for(std::chrono::seconds(kWaitSeconds)) == std::future_status::timeout)
        closing_ = gaveUp_ = true;
    worker_.join();
}

void SimRemoteConfig::Activate(std::function<void()> done) {
    // A copy, so activating again after a failed fetch gives the same values. They can be read at
    // once, before done runs from the queue.
    active_ = fetched_;
    engine_.queue().Post(std::move(done));
}

std::string SimRemoteConfig::GetString(const std::string& key) const {
    auto it = active_.find(key);
    return it == active_.end() ? std::string() : it->second;
}

// A missing key reaches the parser as empty text, just as an array or null value does.
std::optional<double> SimRemoteConfig::GetDouble(const std::string& key) const { return ParseNumber(GetString(key)); }

}  // namespace stylora
