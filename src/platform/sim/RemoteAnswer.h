#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace stylora {

// The last good answer of a remote-values address, kept in the data folder
// between runs: its body, its ETag (for If-None-Match) and when it came.
struct RemoteAnswer {
    static constexpr const char* kFileName = "remote-values.json";
    std::string url;
    std::string etag;
    int64_t fetchedUnixSeconds = 0;
    std::string body;

    // The answer kept in `dataDir` for `url`; none when there is none, it is
    // damaged, or it belongs to another address.
    static std::optional<RemoteAnswer> Load(const std::filesystem::path& dataDir, const std::string& url);
    // Replaces the kept answer (written whole, then renamed); false when it cannot be written.
    bool Save(const std::filesystem::path& dataDir) const;
    // True while `now` is within `intervalSeconds` after the answer came (a
    // clock set back counts as not).
    bool Fresh(int64_t now, int64_t intervalSeconds) const;
};

// Remote values come over https only: they hold ad unit ids, which anyone on
// the path of plain http could change. Plain http is let through to the
// loopback address alone (local test servers). Empty when `url` may be
// fetched, else why not.
std::string RefusedRemoteUrl(const std::string& url);

}  // namespace stylora
