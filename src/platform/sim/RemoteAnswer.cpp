/*
 * Keeps one remote answer as a JSON file between runs and decides which addresses may be fetched.
 * Save writes the record that Load later accepts only for the same address, and Fresh judges its
 * age from the stored time. Failures come back as an empty optional, false or a reason text.
 */
#include "platform/sim/RemoteAnswer.h"

#include <curl/curl.h>

#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

namespace stylora {

std::optional<RemoteAnswer> RemoteAnswer::Load(const std::filesystem::path& dataDir, const std::string& url) {
    if (dataDir.empty()) return std::nullopt;
    std::ifstream in(dataDir / kFileName, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, broken JSON parses to a discarded value, which the is_object test below
    // turns away. That test must stay first, because value() throws on anything but an object.
    const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    if (!j.is_object() || !j.value("url", nlohmann::json()).is_string() || j["url"] != url ||
        !j.value("etag", nlohmann::json()).is_string() || !j.value("fetched_unix", nlohmann::json()).is_number_integer() ||
        !j.value("body", nlohmann::json()).is_string())
        return std::nullopt;
    return RemoteAnswer{url, j["etag"].get<std::string>(), j["fetched_unix"].get<int64_t>(), j["body"].get<std::string>()};
}

bool RemoteAnswer::Save(const std::filesystem::path& dataDir) const {
    if (dataDir.empty()) return false;
    const nlohmann::json j = {{"url", url}, {"etag", etag}, {"fetched_unix", fetchedUnixSeconds}, {"body", body}};
    const auto target = dataDir / kFileName, temp = dataDir / (std::string(kFileName) + ".tmp");
    std::error_code ec;
    {
        // The inner scope closes the stream before the rename; some systems refuse to rename an
        // open file.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        // The replace handler swaps invalid UTF-8 in the body for a substitute character, where
        // the default would throw.
        if (!(out << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) || !out.flush()) {
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) std::filesystem::remove(temp, ec);
    return !ec;
}

bool RemoteAnswer::Fresh(int64_t now, int64_t intervalSeconds) const {
    // Fetched at 1000 with an interval of 60, the answer is fresh from 1000 to 1059 and stale at
    // 1060. An interval of 0 is never fresh.
    return now >= fetchedUnixSeconds && now - fetchedUnixSeconds < intervalSeconds;
}

std::string RefusedRemoteUrl(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return "the address is not a URL";
    // libcurl allocates the text, so it is copied and then released with curl_free; a missing part
    // gives an empty string.
    auto part = [&](CURLUPart which) {
        char* text = nullptr;
        std::string value;
        if (curl_url_get(parsed.get(), which, &text, 0) == CURLUE_OK && text) value = text;
        curl_free(text);
        return value;
    };
    const std::string scheme = part(CURLUPART_SCHEME), host = part(CURLUPART_HOST);
    if (scheme == "https") return "";
    const bool loopback = host == "127.0.0.1" || host == "localhost" || host == "[::1]";
    if (scheme == "http" && loopback) return "";
    return scheme == "http" ? "plain http is refused (the values hold ad unit ids): use https"
                            : "only https addresses are fetched";
}

}  // namespace stylora
