/*
 * Fetches one address over HTTP with libcurl, blocking the calling thread but watching a closing
 * flag. Download drives a single transfer through the multi interface, while Append collects the
 * body under a size limit. Once the loop ends, the outcome is sorted in a fixed order:
 * interrupted, too large, transfer error, unwanted status, success. The body is handed over only
 * on success.
 */
#include "platform/sim/RemoteDownload.h"

#include <curl/curl.h>

#include <memory>

#include "platform/Version.h"

namespace stylora {
namespace {

constexpr int kPollMilliseconds = 50;  // how soon a closing game stops a download

struct Body {
    std::string text;
    size_t maxBytes = 0;
    bool tooLarge = false;
};

// With a limit of 1000 and 900 bytes held, a chunk of 200 is refused, while one of 100 still fits.
// The flag is needed because libcurl itself reports only a write error.
size_t Append(char* data, size_t size, size_t count, void* out) {
    auto* body = static_cast<Body*>(out);
    if (body->text.size() + size * count > body->maxBytes) {
        body->tooLarge = true;
        return 0;  // libcurl stops the transfer
    }
    body->text.append(data, size * count);
    return size * count;
}

// Request -1 means the last one, so after redirects the header comes from the final response.
std::string HeaderValue(CURL* c, const char* name) {
    curl_header* h = nullptr;
    return curl_easy_header(c, name, 0, CURLH_HEADER, -1, &h) == CURLHE_OK && h && h->value ? h->value : "";
}

}  // namespace

bool Download(const std::string& url, const std::string& etag, long timeoutSeconds, size_t maxBytes,
              const std::atomic<bool>& closing, HttpAnswer& answer) {
    std::string& error = answer.error;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), &curl_multi_cleanup);
    if (!curl || !multi) {
        error = "cannot start the download";
        return false;
    }
    const std::string userAgent = std::string("Stylora/") + kProgramVersion + " (desktop)";
    const std::string ifNoneMatch = "If-None-Match: " + etag;
    // The list must outlive the transfer, since libcurl keeps only the pointer. Without an ETag it
    // is null and no header is added.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        etag.empty() ? nullptr : curl_slist_append(nullptr, ifNoneMatch.c_str()), &curl_slist_free_all);
    Body body;
    body.maxBytes = maxBytes;
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    // Plain http stays allowed here for the loopback servers that RefusedRemoteUrl lets through.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");  // a redirect never drops to plain http
    curl_easy_setopt(c, CURLOPT_USERAGENT, userAgent.c_str());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_TIMEOUT, timeoutSeconds);
    // Keeps libcurl from using signals for timeouts, which do not suit a worker thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Stops an answer whose announced length is too big; Append catches those that announce none.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
    curl_multi_add_handle(multi.get(), c);
    int running = 1;
    CURLMcode mc = CURLM_OK;
    while (running && mc == CURLM_OK && !closing) {
        mc = curl_multi_perform(multi.get(), &running);
        // Waits for network activity, but at most 50 ms, so the loop soon looks at closing again.
        if (running && mc == CURLM_OK) mc = curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    CURLcode rc = CURLE_OK;
    int left = 0;
    // A transfer cut short leaves no message and rc stays CURLE_OK, so the test of running below
    // has to come before any use of rc as success.
    if (const CURLMsg* m = curl_multi_info_read(multi.get(), &left); m && m->msg == CURLMSG_DONE) rc = m->data.result;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &answer.status);
    if (rc == CURLE_OK) answer.etag = HeaderValue(c, "ETag");
    curl_multi_remove_handle(multi.get(), c);
    // A transfer that finished just as closing was set has running at 0 and still counts.
    if (running || mc != CURLM_OK) {
        error = closing ? "the game closed before the answer came" : curl_multi_strerror(mc);
        return false;
    }
    if (body.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
        error = RemoteTooLarge("the answer", maxBytes);
        return false;
    }
    if (rc != CURLE_OK) {
        error = curl_easy_strerror(rc);
        return false;
    }
    // A 304 is accepted only if an ETag was sent, as otherwise the caller has no earlier body to
    // fall back on.
    if (answer.status != 200 && !(answer.status == 304 && !etag.empty())) {
        error = "the server answered " + std::to_string(answer.status);
        return false;
    }
    answer.body = std::move(body.text);
    return true;
}

// Whole kilobytes of 1024, rounded down: 262144 gives 256 kB, 1536 gives 1 kB.
std::string RemoteTooLarge(const std::string& what, size_t maxBytes) {
    return what + " is larger than " + std::to_string(maxBytes / 1024) + " kB";
}

}  // namespace stylora
