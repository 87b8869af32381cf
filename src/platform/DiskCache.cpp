#include "platform/DiskCache.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "platform/Log.h"

namespace stylora {
namespace {

constexpr char kMagic[8] = {'S', 'T', 'Y', 'C', 'A', 'C', 'H', '1'};
std::atomic<bool> reportedWriteFailure{false};
std::atomic<unsigned> tempCounter{0};

template <typename T>
void Put(std::vector<uint8_t>& out, T v) {
    const auto* p = reinterpret_cast<const uint8_t*>(&v);
    out.insert(out.end(), p, p + sizeof v);
}

template <typename T>
bool Take(std::span<const uint8_t>& in, T& v) {
    if (in.size() < sizeof v) return false;
    std::memcpy(&v, in.data(), sizeof v);
    in = in.subspan(sizeof v);
    return true;
}

uint64_t Checksum(std::string_view key, std::span<const uint8_t> payload) {
    uint64_t h = Fnv64({reinterpret_cast<const uint8_t*>(key.data()), key.size()});
    return Fnv64(payload, h);
}

}  // namespace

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
    return h ^ (h >> 29);
}

std::filesystem::path DiskCache::PathOf(std::string_view key) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.bin",
                  static_cast<unsigned long long>(Fnv64({reinterpret_cast<const uint8_t*>(key.data()), key.size()})));
    return dir_ / name;
}

std::optional<std::vector<uint8_t>> DiskCache::Read(std::string_view key) const {
    std::ifstream in(PathOf(key), std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const auto size = static_cast<std::streamoff>(in.tellg());
    if (size < static_cast<std::streamoff>(sizeof kMagic + 4 + 8 + 8)) return std::nullopt;
    std::vector<uint8_t> file(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(file.data()), size)) return std::nullopt;

    std::span<const uint8_t> rest(file);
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
    std::vector<uint8_t> file(kMagic, kMagic + sizeof kMagic);
    file.reserve(sizeof kMagic + 4 + key.size() + 16 + bytes.size());
    Put(file, static_cast<uint32_t>(key.size()));
    file.insert(file.end(), key.begin(), key.end());
    Put(file, static_cast<uint64_t>(bytes.size()));
    file.insert(file.end(), bytes.begin(), bytes.end());
    Put(file, Checksum(key, bytes));

    const std::filesystem::path target = PathOf(key);
    std::filesystem::path temp = target;
    temp += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(tempCounter.fetch_add(1));
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    bool written = false;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        written = out && out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size())) &&
                  out.flush();
    }
    if (written) std::filesystem::rename(temp, target, ec);
    if (!written || ec) {
        std::filesystem::remove(temp, ec);
        if (!reportedWriteFailure.exchange(true)) Log::Warn("cache: cannot write in {}; pictures are made at every start", dir_.string());
    }
}

std::filesystem::path DefaultCacheDir() {
    // A relative $XDG_CACHE_HOME is ignored, as the XDG base directory rules say.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "stylora";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".cache" / "stylora";
    return std::filesystem::temp_directory_path() / "stylora-cache";
}

}  // namespace stylora
