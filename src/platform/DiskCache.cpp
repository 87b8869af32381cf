/*
 * Stores byte blobs by string key, one file per entry, in a folder private to the user. The
 * constructor checks that folder and sweeps out leftovers; until it passes, Read and Write do
 * nothing. Write builds a whole record, puts it in a temporary file and renames it into place.
 * Read checks the record against the key and its checksum and treats a mismatch as a miss, so the
 * caller makes the data again. Write adds to a running byte total, and Trim recounts it and drops
 * the least recently used entries. Problems met while reading wait as notes until TakeNotes
 * collects them.
 */
#include "platform/DiskCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>
#include <random>

#include "platform/Log.h"
#include "platform/Version.h"

namespace stylora {
namespace {

// An entry is laid out as magic, 4-byte key length, key, 8-byte payload length, payload, 8-byte
// checksum. Read and Write must agree on this order.
constexpr char kMagic[8] = {'S', 'T', 'Y', 'C', 'A', 'C', 'H', '1'};
// Shared by all caches in the process, so a full disk logs one warning and not one per entry.
std::atomic<bool> reportedWriteFailure{false};
std::atomic<unsigned> tempCounter{0};
// The fixed parts alone, 8 + 4 + 8 + 8 = 28 bytes: the size of an entry with an empty key and
// payload, so a shorter file cannot be one.
constexpr size_t kHeaderBytes = sizeof kMagic + 4 + 8 + 8;
constexpr auto kTouchAfter = std::chrono::minutes(1);  // a read marks an entry used, at most this often
constexpr auto kStaleTemporary = std::chrono::minutes(10);

// The first eight hex digits of every entry's name: the program version that wrote it.
const std::string& VersionTag() {
    static const std::string tag = [] {
        char text[16];
        // The shift keeps the upper 32 bits, which always print as exactly eight digits; KindOf
        // relies on that width.
        std::snprintf(text, sizeof text, "%08llx",
                      static_cast<unsigned long long>(
                          Fnv64({reinterpret_cast<const uint8_t*>(kProgramVersion), std::strlen(kProgramVersion)}) >> 32));
        return std::string(text);
    }();
    return tag;
}

bool Hex(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

enum class NameKind { Entry, OldLayoutEntry, Temporary, Other };

// Only names this cache makes are ever removed: "<tag>-<hash>.bin", the older
// "<hash>.bin", and either followed by ".tmp" and more.
NameKind KindOf(std::string_view name, std::string& tag) {
    const bool temporary = name.find(".bin.tmp") != std::string_view::npos;
    // Cuts a temporary's name back to the entry it was meant to become, so the same two length
    // checks serve both.
    if (temporary) name = name.substr(0, name.find(".bin.tmp") + 4);
    // 16 hash digits and ".bin" make 20 characters. The tag stays empty here, so a temporary of
    // this layout never matches the running version.
    if (name.size() == 20 && Hex(name.substr(0, 16)) && name.substr(16) == ".bin")
        return temporary ? NameKind::Temporary : NameKind::OldLayoutEntry;
    // 8 tag digits, a dash, 16 hash digits and ".bin" make 29 characters.
    if (name.size() == 29 && Hex(name.substr(0, 8)) && name[8] == '-' && Hex(name.substr(9, 16)) && name.substr(25) == ".bin") {
        tag = name.substr(0, 8);
        return temporary ? NameKind::Temporary : NameKind::Entry;
    }
    return NameKind::Other;
}

std::string Reason(int error) { return std::strerror(error); }

// A folder for this user alone: made 0700, or given that mode when it is the
// user's own. "" when it is fit; otherwise why not.
std::string MakePrivateFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    if (dir.has_parent_path()) std::filesystem::create_directories(dir.parent_path(), ec);
    // An existing folder is accepted for now; its owner and mode are checked below.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return Reason(errno);
    // Owner and mode are checked and changed through this descriptor, so they concern the folder
    // actually opened even if the path is swapped meanwhile.
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno == ELOOP || errno == ENOTDIR ? "it is a link or not a folder" : Reason(errno);
    struct stat st {};
    std::string why;
    if (::fstat(fd, &st) != 0) why = Reason(errno);
    else if (st.st_uid != ::geteuid()) why = "another user owns it";
    else if ((st.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0) why = "it cannot be made private: " + Reason(errno);
    ::close(fd);
    return why;
}

// A single write may take only part of the data, so it goes on from where the last one stopped. An
// interrupted call is repeated; a result of 0 counts as failure, which keeps the loop from
// spinning.
bool WriteWhole(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Appends the value's bytes in the machine's own order; Take reads them back the same way.
template <typename T>
void Put(std::vector<uint8_t>& out, T v) {
    const auto* p = reinterpret_cast<const uint8_t*>(&v);
    out.insert(out.end(), p, p + sizeof v);
}

// Reads a value off the front and moves the span past it. When too few bytes are left it returns
// false and changes neither argument. The copy avoids unaligned access.
template <typename T>
bool Take(std::span<const uint8_t>& in, T& v) {
    if (in.size() < sizeof v) return false;
    std::memcpy(&v, in.data(), sizeof v);
    in = in.subspan(sizeof v);
    return true;
}

// The key's hash seeds the payload's, so a payload stored under another key fails the check.
uint64_t Checksum(std::string_view key, std::span<const uint8_t> payload) {
    uint64_t h = Fnv64({reinterpret_cast<const uint8_t*>(key.data()), key.size()});
    return Fnv64(payload, h);
}

}  // namespace

// Takes eight bytes a step and the rest singly: 20 bytes are two words and four single steps. Its
// results therefore differ from the usual bytewise FNV-1a. Entry names and checksums both depend
// on it, so a change here turns existing entries into misses.
uint64_t Fnv64(std::span<const uint8_t> bytes, uint64_t seed) {
    constexpr uint64_t kPrime = 0x100000001b3ull;
    uint64_t h = seed;
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        h = (h ^ word) * kPrime;
    }
    for (; i < bytes.size(); ++i) h = (h ^ bytes[i]) * kPrime;
    // Multiplication carries only upwards, so the high bits are folded back into the low ones.
    return h ^ (h >> 29);
}

// A trailing slash is dropped from the folder's path, because with one the system would follow a
// link despite O_NOFOLLOW.
DiskCache::DiskCache(std::filesystem::path dir, uint64_t capBytes)
    : dir_(dir.has_filename() ? std::move(dir) : dir.parent_path()), capBytes_(capBytes) {
    if (const std::string why = MakePrivateFolder(dir_); !why.empty()) {
        Log::Warn("cache: {} is not used ({}); pictures are made at every start", dir_.string(), why);
        return;
    }
    usable_ = true;
    // Besides sweeping, this first pass sets the byte total from what earlier runs left behind.
    Trim(capBytes_, /*sweep=*/true);
}

// The version tag is part of the name, so another program version looks for its entries under
// other names.
std::filesystem::path DiskCache::PathOf(std::string_view key) const {
    char name[40];
    std::snprintf(name, sizeof name, "%s-%016llx.bin", VersionTag().c_str(),
                  static_cast<unsigned long long>(Fnv64({reinterpret_cast<const uint8_t*>(key.data()), key.size()})));
    return dir_ / name;
}

void DiskCache::Note(std::string text) const {
    std::lock_guard lock(notesMutex_);
    notes_.push_back(std::move(text));
    hasNotes_ = true;
}

std::vector<std::string> DiskCache::TakeNotes() const {
    std::vector<std::string> taken;
    // Skips the lock in the usual case of no notes; one being added at this moment is picked up by
    // a later call.
    if (!hasNotes_) return taken;
    std::lock_guard lock(notesMutex_);
    taken.swap(notes_);
    hasNotes_ = false;
    return taken;
}

std::optional<std::vector<uint8_t>> DiskCache::Read(std::string_view key) const {
    if (!usable_) return std::nullopt;
    const std::filesystem::path path = PathOf(key);
    // Never blocks (a named pipe) and never follows a link.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP) {
            ::unlink(path.c_str());
            Note("cache: " + path.string() + " was a link; removed");
        }
        return std::nullopt;
    }
    struct stat st {};
    std::optional<std::vector<uint8_t>> file;
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    // The size is checked before the buffer is allocated, so an oversized file cannot demand huge
    // memory.
    if (!S_ISREG(st.st_mode) || static_cast<uint64_t>(st.st_size) > kMaxEntryBytes) {
        ::close(fd);
        std::filesystem::path aside = path;
        aside += ".aside";
        // A folder may hold someone's files: moved, not deleted. Anything else is no entry of ours.
        const bool moved = S_ISDIR(st.st_mode) ? ::rename(path.c_str(), aside.c_str()) == 0 : ::unlink(path.c_str()) == 0;
        Note("cache: " + path.string() + (S_ISREG(st.st_mode) ? " is far too large" : " is not a file") +
             (moved ? (S_ISDIR(st.st_mode) ? "; moved to " + aside.string() : "; removed") : "; it stays, unused"));
        return std::nullopt;
    }
    if (static_cast<size_t>(st.st_size) >= kHeaderBytes) {
        try {
            // Running out of memory here is a miss, not an error for the caller.
            file.emplace(static_cast<size_t>(st.st_size));
            size_t done = 0;
            while (done < file->size()) {
                const ssize_t n = ::read(fd, file->data() + done, file->size() - done);
                if (n < 0 && errno == EINTR) continue;
                // The file ended early or failed to read; the length check below then discards the
                // partial buffer.
                if (n <= 0) break;
                done += static_cast<size_t>(n);
            }
            if (done != file->size()) file.reset();
        } catch (const std::bad_alloc&) {
            file.reset();
        }
    }
    // The modification time doubles as the time of last use, which Trim sorts by.
    if (file && std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(st.st_mtime) > kTouchAfter)
        ::futimens(fd, nullptr);  // used now: the last to go when the folder is trimmed
    ::close(fd);
    if (!file) return std::nullopt;

    std::span<const uint8_t> rest(*file);
    if (std::memcmp(rest.data(), kMagic, sizeof kMagic) != 0) return std::nullopt;
    rest = rest.subspan(sizeof kMagic);
    uint32_t keyLength = 0;
    if (!Take(rest, keyLength) || keyLength != key.size() || rest.size() < keyLength) return std::nullopt;
    if (std::memcmp(rest.data(), key.data(), keyLength) != 0) return std::nullopt;  // another key with the same hash
    rest = rest.subspan(keyLength);
    uint64_t payloadLength = 0, checksum = 0;
    if (!Take(rest, payloadLength) || rest.size() != payloadLength + sizeof checksum) return std::nullopt;
    std::span<const uint8_t> payload = rest.first(static_cast<size_t>(payloadLength));
    rest = rest.subspan(static_cast<size_t>(payloadLength));
    if (!Take(rest, checksum) || checksum != Checksum(key, payload)) return std::nullopt;
    return std::vector<uint8_t>(payload.begin(), payload.end());
}

void DiskCache::Write(std::string_view key, std::span<const uint8_t> bytes) const {
    if (!usable_) return;
    std::vector<uint8_t> file(kMagic, kMagic + sizeof kMagic);
    // The 16 covers the payload length and the checksum. A 10-byte key with 100 bytes of payload
    // gives 8 + 4 + 10 + 16 + 100 = 138 bytes.
    file.reserve(sizeof kMagic + 4 + key.size() + 16 + bytes.size());
    Put(file, static_cast<uint32_t>(key.size()));
    file.insert(file.end(), key.begin(), key.end());
    Put(file, static_cast<uint64_t>(bytes.size()));
    file.insert(file.end(), bytes.begin(), bytes.end());
    Put(file, Checksum(key, bytes));

    static const unsigned salt = std::random_device{}();
    const std::filesystem::path target = PathOf(key);
    std::filesystem::path temp = target;
    char suffix[48];
    // The process id separates running games, the counter separates threads and repeated writes,
    // and the salt separates processes that see the same id, as in containers.
    std::snprintf(suffix, sizeof suffix, ".tmp-%d-%u-%08x", static_cast<int>(::getpid()), tempCounter.fetch_add(1), salt);
    temp += suffix;
    // A new file of our own: never an existing one, never through a link.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    bool written = fd >= 0 && WriteWhole(fd, file.data(), file.size());
    // Closing can report a delayed write error, so the entry is published only after it succeeds.
    if (fd >= 0 && ::close(fd) != 0) written = false;
    // The rename replaces the old entry in one step within the same folder, so a reader finds
    // either the old record or the new one, never half of one.
    if (written && ::rename(temp.c_str(), target.c_str()) == 0) {
        // fetch_add returns the total before the addition, hence the size added again. A replaced
        // entry is counted twice until Trim recounts. Trimming to three quarters of the cap, say
        // 300 of 400, leaves room so that the next write does not trim again.
        if (bytes_.fetch_add(file.size()) + file.size() > capBytes_) Trim(capBytes_ / 4 * 3);
        return;
    }
    // Without a descriptor this call created no file, so there is nothing of its own to remove.
    if (fd >= 0) ::unlink(temp.c_str());
    if (!reportedWriteFailure.exchange(true)) Log::Warn("cache: cannot write in {}; pictures are made at every start", dir_.string());
}

void DiskCache::Trim(uint64_t target, bool sweep) const {
    std::unique_lock lock(trimming_, std::try_to_lock);
    if (!lock) return;  // another thread is at it
    const std::string& ours = VersionTag();
    const auto now = std::filesystem::file_time_type::clock::now();
    struct Found {
        std::filesystem::path path;
        std::filesystem::file_time_type used;
        uint64_t size;
    };
    std::vector<Found> entries;
    uint64_t total = 0;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(dir_, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        std::string tag;
        const NameKind kind = KindOf(it->path().filename().string(), tag);
        std::error_code statError;
        // Links, folders and foreign names are left alone and do not count towards the total.
        if (kind == NameKind::Other || it->symlink_status(statError).type() != std::filesystem::file_type::regular) continue;
        if (kind == NameKind::Entry && tag == ours) {
            const uint64_t size = it->file_size(statError);
            if (statError) continue;
            entries.push_back({it->path(), it->last_write_time(statError), size});
            total += size;
            continue;
        }
        // Leftovers are removed only in the sweep at construction; a trim after a write just
        // weighs this version's entries.
        if (!sweep) continue;
        // Another version's temporaries at once, ours once no game can still be writing them.
        const bool stale = kind == NameKind::Temporary && (tag != ours || now - it->last_write_time(statError) > kStaleTemporary);
        if (kind != NameKind::Temporary || stale) std::filesystem::remove(it->path(), statError);
    }
    if (total > target) {
        // Oldest use first: with a target of 300 and sizes 150, 100 and 120 from oldest to newest,
        // removing the 150 brings 370 down to 220 and the loop stops.
        std::sort(entries.begin(), entries.end(), [](const Found& a, const Found& b) { return a.used < b.used; });
        for (const Found& e : entries) {
            if (total <= target) break;
            if (std::filesystem::remove(e.path, ec)) total -= e.size;
        }
    }
    // Replaces the running estimate with the total just counted.
    bytes_ = total;
}

// Tries the XDG variable, then the home folder, then the temporary folder; an empty variable
// counts as unset. The user id in the last name keeps users of a shared temporary folder apart.
std::filesystem::path DefaultCacheDir() {
    // A relative $XDG_CACHE_HOME is ignored, as the XDG base directory rules say.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "stylora";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".cache" / "stylora";
    // The user's own: another user who made a shared name first is never trusted (DiskCache checks the owner).
    return std::filesystem::temp_directory_path() / ("stylora-cache-" + std::to_string(::geteuid()));
}

}  // namespace stylora
