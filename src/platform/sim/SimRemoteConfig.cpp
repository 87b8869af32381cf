/*
 * Fetches a JSON object of settings and serves its values as text. Fetch reads a file on the
 * calling thread or downloads an address on a worker, and both routes hand their result to Finish
 * through the engine's queue, so the maps are changed outside the worker. A successful fetch fills
 * fetched_, but the getters read active_, which changes only in Activate. The worker uses this
 * object's atomic flags directly, which holds because the destructor joins it first.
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

namespace stylora {
namespace {

bool IsUrl(const std::string& s) { return s.rfind("http://", 0) == 0 || s.rfind("https://", 0) == 0; }

constexpr int kPollMilliseconds = 50;  // how soon a closing game stops a download

struct Body {
    std::string text;
    bool tooLarge = false;
};

// Called by libcurl for each piece of the body. With 524000 bytes held, 288 more reach the limit
// of 524288 exactly and are kept; 289 would end the transfer.
size_t Append(char* data, size_t size, size_t count, void* out) {
    auto* body = static_cast<Body*>(out);
    if (body->text.size() + size * count > SimRemoteConfig::kMaxBytes) {
        // libcurl reports the stop as a plain write error; this flag lets Download name the real
        // cause.
        body->tooLarge = true;
        return 0;  // libcurl stops the transfer
    }
    body->text.append(data, size * count);
    return size * count;
}

std::string TooLarge(const std::string& what) {
    return what + " is larger than " + std::to_string(SimRemoteConfig::kMaxBytes / 1024) + " kB";
}

// Blocking; runs on the worker thread until the answer is in, the timeout
// passes or `closing` is set.
bool Download(const std::string& url, const std::atomic<bool>& closing, std::string& text, std::string& error) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    // Declared after the easy handle, so it is cleaned up before it. The multi interface is used
    // because its loop can look at `closing` between steps, which a single blocking perform call
    // would not allow.
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), &curl_multi_cleanup);
    if (!curl || !multi) {
        error = "cannot start the download";
        return false;
    }
    Body body;
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    // Redirects are followed, so the protocol limit is repeated for them; otherwise a redirect
    // would fall under libcurl's own default list.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_TIMEOUT, SimRemoteConfig::kTimeoutSeconds);
    // Keeps libcurl from using signals for timeouts, which is needed when transfers run off the
    // main thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Refuses a body whose announced size is over the limit; Append enforces the same limit on the
    // bytes that arrive.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(SimRemoteConfig::kMaxBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
    curl_multi_add_handle(multi.get(), c);
    int running = 1;
    CURLMcode mc = CURLM_OK;
    while (running && mc == CURLM_OK && !closing) {
        mc = curl_multi_perform(multi.get(), &running);
        // Sleeps until there is network activity or the poll time is up, so `closing` is noticed
        // within about 50 ms even if the server is silent.
        if (running && mc == CURLM_OK) mc = curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    CURLcode rc = CURLE_OK;
    int left = 0;
    // The transfer's own result comes as a message on the multi handle; the loop's code covers
    // only the multi interface.
    if (const CURLMsg* m = curl_multi_info_read(multi.get(), &left); m && m->msg == CURLMSG_DONE) rc = m->data.result;
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(multi.get(), c);
    // Still running here means the loop was left early, by `closing` or a multi error, so no
    // transfer result exists and this must be tested before rc.
    if (running || mc != CURLM_OK) {
        error = closing ? "the game closed before the answer came" : curl_multi_strerror(mc);
        return false;
    }
    // Tested before the general rc check, which would otherwise report an oversized body as a
    // write error.
    if (body.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
        error = TooLarge("the answer");
        return false;
    }
    if (rc != CURLE_OK) {
        error = curl_easy_strerror(rc);
        return false;
    }
    if (status != 200) {
        error = "the server answered " + std::to_string(status);
        return false;
    }
    text = std::move(body.text);
    return true;
}

// A file source, read whole when it is a plain file within the size limit.
bool ReadSource(const std::string& path, std::string& text, std::string& error) {
    std::error_code ec;
    // The error_code overloads report through ec instead of throwing, so a missing path becomes an
    // ordinary failed fetch.
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::is_regular_file(status)) {
        error = std::filesystem::exists(status) ? path + " is not a file" : "cannot read " + path;
        return false;
    }
    if (std::filesystem::file_size(path, ec) > SimRemoteConfig::kMaxBytes) {
        error = TooLarge(path);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    // The size is checked again on what was read, since the file can grow after the first check.
    // An empty file passes here and fails later as invalid JSON.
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
    // Set before the join so that a running download stops at its next poll; otherwise closing the
    // game could wait for the full timeout.
    closing_ = true;
    if (worker_.joinable()) worker_.join();
}

bool SimRemoteConfig::ParseValues(const std::string& text, std::map<std::string, std::string>& out, std::string& error) {
    // The last argument turns exceptions off: bad text gives a discarded value, tested below.
    // `out` is cleared only after that, so a failure leaves it as it was.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "the remote values are not a JSON object";
        return false;
    }
    out.clear();
    for (auto& [key, value] : j.items()) {
        // Strings are taken without their JSON quotes, which dump would keep. Numbers and booleans
        // become their JSON text: 3 gives "3" and true gives "true".
        if (value.is_string()) out[key] = value.get<std::string>();
        else if (value.is_number() || value.is_boolean()) out[key] = value.dump();
        else out[key] = "";  // arrays, objects and null read as empty text
    }
    return true;
}

void SimRemoteConfig::Finish(bool ok, std::map<std::string, std::string> values, const std::string& error,
                             std::function<void()> done) {
    // Status and values are set before done runs, so the callback can read the result and call
    // Activate straight away.
    status_ = ok ? FetchStatus::Success : FetchStatus::Failure;
    // A failed fetch leaves the values of an earlier successful one in place. Having no source is
    // an ordinary setup and is logged as information, not as a warning.
    if (ok) fetched_ = std::move(values);
    else if (source_.empty()) Log::Info("remote values: {}", error);
    else Log::Warn("remote values: {}", error);
    if (engine_.trace().enabled())
        engine_.trace().Write("remote_config", {{"op", "fetch"}, {"status", ok ? "success" : "failure"},
                                                {"keys", ok ? fetched_.size() : 0}});
    done();
}

// The cache time is ignored, so each call goes back to the source.
void SimRemoteConfig::Fetch(double, std::function<void()> done) {
    status_ = FetchStatus::Pending;
    std::string error;
    if (source_.empty()) error = "no source given (--remote-config FILE|URL)";
    else if (!engine_.device().internetReachable) error = "no internet connection";
    std::weak_ptr<bool> alive = alive_;
    if (!error.empty()) {
        // Even a failure known at once goes through the queue, so callers see the same order of
        // events as with a real answer.
        engine_.queue().Post([this, alive, error, done = std::move(done)] {
            if (!alive.expired()) Finish(false, {}, error, done);
        });
        return;
    }
    if (!IsUrl(source_)) {
        std::string text;
        std::map<std::string, std::string> values;
        const bool ok = ReadSource(source_, text, error) && ParseValues(text, values, error);
        engine_.queue().Post([this, alive, ok, values = std::move(values), error, done = std::move(done)]() mutable {
            if (!alive.expired()) Finish(ok, std::move(values), error, std::move(done));
        });
        return;
    }
    // Assigning to a std::thread that is still joinable ends the program, so the earlier worker is
    // joined first, even if it has long finished. The flags are reset only after that, when no
    // worker reads them.
    if (worker_.joinable()) worker_.join();  // one fetch at a time
    closing_ = gaveUp_ = false;
    auto answered = std::make_shared<std::promise<void>>();
    std::future<void> answer = answered->get_future();
    MainThreadQueue* queue = &engine_.queue();
    worker_ = std::thread([this, alive, queue, answered, url = source_, done = std::move(done)]() mutable {
        std::string body, err;
        std::map<std::string, std::string> values;
        const bool ok = Download(url, closing_, body, err) && ParseValues(body, values, err);
        // Giving up also sets closing_, so Download reports a closing game; this puts the true
        // reason in its place.
        if (!ok && gaveUp_) err = "no answer within " + std::to_string(kWaitSeconds) + " s, the most a headless run waits";
        queue->Post([this, alive, ok, values = std::move(values), err, done = std::move(done)]() mutable {
            if (!alive.expired()) Finish(ok, std::move(values), err, std::move(done));
        });
        // Signalled after the post, so a waiting Fetch wakes with the result already in the queue.
        answered->set_value();
    });
    if (!waitForDownloads) return;
    // The assignment runs right to left: gaveUp_ is true before closing_ stops the worker, so the
    // worker finds the right reason. A silent server is given up after 2 s, well before the 10 s
    // transfer timeout.
    if (answer.wait_for(std::chrono::seconds(kWaitSeconds)) == std::future_status::timeout)
        closing_ = gaveUp_ = true;
    worker_.join();
}

// Copies, so fetched_ stays available for another Activate; before the first successful fetch this
// activates an empty set.
void SimRemoteConfig::Activate(std::function<void()> done) {
    active_ = fetched_;
    engine_.queue().Post(std::move(done));
}

// A missing key reads as empty text, the same as a key whose value was null, an array or an
// object.
std::string SimRemoteConfig::GetString(const std::string& key) const {
    auto it = active_.find(key);
    return it == active_.end() ? std::string() : it->second;
}

std::optional<double> SimRemoteConfig::GetDouble(const std::string& key) const { return ParseNumber(GetString(key)); }

}  // namespace stylora
