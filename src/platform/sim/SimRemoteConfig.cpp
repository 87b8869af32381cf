#include "platform/sim/SimRemoteConfig.h"

#include <fstream>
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

size_t Append(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
}

// Blocking; runs on the worker thread.
bool Download(const std::string& url, std::string& body, std::string& error) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        error = "cannot start the download";
        return false;
    }
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, SimRemoteConfig::kTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    const CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    if (rc != CURLE_OK) {
        error = curl_easy_strerror(rc);
        return false;
    }
    if (status != 200) {
        error = "the server answered " + std::to_string(status);
        return false;
    }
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
    if (worker_.joinable()) worker_.join();
}

bool SimRemoteConfig::ParseValues(const std::string& text, std::map<std::string, std::string>& out, std::string& error) {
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

void SimRemoteConfig::Finish(bool ok, std::map<std::string, std::string> values, const std::string& error,
                             std::function<void()> done) {
    status_ = ok ? FetchStatus::Success : FetchStatus::Failure;
    if (ok) fetched_ = std::move(values);
    else if (source_.empty()) Log::Info("remote values: {}", error);
    else Log::Warn("remote values: {}", error);
    if (engine_.trace().enabled())
        engine_.trace().Write("remote_config", {{"op", "fetch"}, {"status", ok ? "success" : "failure"},
                                                {"keys", ok ? fetched_.size() : 0}});
    done();
}

void SimRemoteConfig::Fetch(double, std::function<void()> done) {
    status_ = FetchStatus::Pending;
    std::string error;
    if (source_.empty()) error = "no source given (--remote-config FILE|URL)";
    else if (!engine_.device().internetReachable) error = "no internet connection";
    std::weak_ptr<bool> alive = alive_;
    if (!error.empty()) {
        engine_.queue().Post([this, alive, error, done = std::move(done)] {
            if (!alive.expired()) Finish(false, {}, error, done);
        });
        return;
    }
    if (!IsUrl(source_)) {
        std::ifstream in(source_);
        std::stringstream text;
        text << in.rdbuf();
        std::map<std::string, std::string> values;
        bool ok = false;
        if (!in) error = "cannot read " + source_;
        else ok = ParseValues(text.str(), values, error);
        engine_.queue().Post([this, alive, ok, values = std::move(values), error, done = std::move(done)]() mutable {
            if (!alive.expired()) Finish(ok, std::move(values), error, std::move(done));
        });
        return;
    }
    if (worker_.joinable()) worker_.join();  // one fetch at a time
    MainThreadQueue* queue = &engine_.queue();
    worker_ = std::thread([this, alive, queue, url = source_, done = std::move(done)]() mutable {
        std::string body, err;
        std::map<std::string, std::string> values;
        const bool ok = Download(url, body, err) && ParseValues(body, values, err);
        queue->Post([this, alive, ok, values = std::move(values), err, done = std::move(done)]() mutable {
            if (!alive.expired()) Finish(ok, std::move(values), err, std::move(done));
        });
    });
    if (waitForDownloads) worker_.join();
}

void SimRemoteConfig::Activate(std::function<void()> done) {
    active_ = fetched_;
    engine_.queue().Post(std::move(done));
}

std::string SimRemoteConfig::GetString(const std::string& key) const {
    auto it = active_.find(key);
    return it == active_.end() ? std::string() : it->second;
}

std::optional<double> SimRemoteConfig::GetDouble(const std::string& key) const { return ParseNumber(GetString(key)); }

}  // namespace stylora
