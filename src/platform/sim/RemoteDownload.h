#pragma once
#include <atomic>
#include <cstddef>
#include <string>

namespace stylora {

// What a download of remote values brought: a 200 with its body and ETag,
// or a 304 (nothing changed since the ETag sent), or an error.
struct HttpAnswer {
    long status = 0;
    std::string body, etag, error;
};

// Blocking; runs on a worker thread until the answer is in, the timeout
// passes or `closing` is set. It names itself with a User-Agent and, given
// an ETag, asks only for a changed answer. A body over maxBytes is refused
// without being read whole; a redirect must stay on https. True for a 200,
// or a 304 when an ETag was sent.
bool Download(const std::string& url, const std::string& etag, long timeoutSeconds, size_t maxBytes,
              const std::atomic<bool>& closing, HttpAnswer& answer);

// "WHAT is larger than N kB".
std::string RemoteTooLarge(const std::string& what, size_t maxBytes);

}  // namespace stylora
