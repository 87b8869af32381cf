#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stylora {

// Made pictures and sounds kept between runs, one file per entry, named by
// the program's version and a hash of its key. An entry holds its whole key
// and a checksum, so one that is damaged, half-written or of another key is
// refused (and made again by the caller), never trusted. Entries are written
// to a new temporary file of their own and renamed into place, so games
// sharing the folder only ever see whole entries. Safe to use from several
// threads.
//
// The folder must be the user's own (mode 0700, which it is given): one that
// another user owns, or a link, is refused and the game runs without a disk
// cache. At start the entries of other versions go, and the least recently
// used ones while the folder holds more than its cap.
class DiskCache {
public:
    static constexpr uint64_t kCapBytes = 64ull << 20;
    // The largest entry read: a whole-screen picture is 8 MB.
    static constexpr uint64_t kMaxEntryBytes = 32ull << 20;

    explicit DiskCache(std::filesystem::path dir, uint64_t capBytes = kCapBytes);

    // The bytes stored under `key`; nothing when no whole entry for that key
    // is there. Anything but a regular file of a likely size in the entry's
    // place is set aside.
    std::optional<std::vector<uint8_t>> Read(std::string_view key) const;
    // Stores the bytes under `key`. A folder that cannot be written is
    // reported once; the game goes on making what it needs.
    void Write(std::string_view key, std::span<const uint8_t> bytes) const;

    std::filesystem::path PathOf(std::string_view key) const;
    const std::filesystem::path& dir() const { return dir_; }
    bool usable() const { return usable_; }
    // What went wrong with entries since the last call, for the main thread to log.
    std::vector<std::string> TakeNotes() const;

private:
    void Note(std::string text) const;
    // Lists the folder once and removes this version's least recently used
    // entries until they hold no more than `target`. Sweeping (at start), other
    // versions' entries, entries of the old layout and old temporaries go too.
    void Trim(uint64_t target, bool sweep = false) const;

    std::filesystem::path dir_;
    uint64_t capBytes_;
    bool usable_ = false;
    mutable std::atomic<uint64_t> bytes_{0};  // what the version's entries hold, about
    mutable std::mutex trimming_;
    mutable std::mutex notesMutex_;
    mutable std::vector<std::string> notes_;
    mutable std::atomic<bool> hasNotes_{false};
};

// $XDG_CACHE_HOME/stylora, or ~/.cache/stylora, or a folder of the user's own
// in the system's temporary folder.
std::filesystem::path DefaultCacheDir();

// FNV-1a over 64-bit words: quick, and good enough to tell entries apart.
uint64_t Fnv64(std::span<const uint8_t> bytes, uint64_t seed = 0xcbf29ce484222325ull);

}  // namespace stylora
