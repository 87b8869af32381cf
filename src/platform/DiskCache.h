#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stylora {

// Made pictures and sounds kept between runs, one file per entry, named by a
// hash of its key. An entry holds its whole key and a checksum, so one that
// is damaged, half-written, from another version or another key is refused
// (and made again by the caller), never trusted. Entries are written to a
// temporary file of their own and renamed into place, so games sharing the
// folder only ever see whole entries. Safe to use from several threads.
class DiskCache {
public:
    explicit DiskCache(std::filesystem::path dir) : dir_(std::move(dir)) {}

    // The bytes stored under `key`; nothing when no whole entry for that key is there.
    std::optional<std::vector<uint8_t>> Read(std::string_view key) const;
    // Stores the bytes under `key`. A folder that cannot be written is
    // reported once; the game goes on making what it needs.
    void Write(std::string_view key, std::span<const uint8_t> bytes) const;

    std::filesystem::path PathOf(std::string_view key) const;
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

// $XDG_CACHE_HOME/stylora, or ~/.cache/stylora.
std::filesystem::path DefaultCacheDir();

// FNV-1a over 64-bit words: quick, and good enough to tell entries apart.
uint64_t Fnv64(std::span<const uint8_t> bytes, uint64_t seed = 0xcbf29ce484222325ull);

}  // namespace stylora
