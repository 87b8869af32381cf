/*
 * Builds the ad settings in layers: the file in the assets folder is applied first, then one of
 * the same name in the data folder, so values in the second replace those of the first. Either
 * file may be partial, since a key that is absent or of the wrong type leaves the current value. A
 * file refused as a whole changes nothing, because its checks run before the first assignment.
 */
#include "ads/AdSettings.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace stylora {
namespace {

// An empty string in the file still counts as a value and replaces the current one.
void Take(const nlohmann::json& section, const char* key, std::string& out) {
    if (auto it = section.find(key); it != section.end() && it->is_string()) out = it->get<std::string>();
}

void Apply(const std::filesystem::path& path, AdSettings& s) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) return;
    // A folder (or a pipe) of that name is no settings: reading it would fail or wait.
    if (!std::filesystem::is_regular_file(status)) {
        Log::Error("ad settings {} are not a file; keeping the other settings", path.string());
        return;
    }
    // As large as the remote values may be: anything larger is no settings file of ours.
    constexpr size_t kMaxBytes = 512 * 1024;
    if (const auto size = std::filesystem::file_size(path, ec); !ec && size > kMaxBytes) {
        Log::Error("ad settings {} are larger than {} bytes; keeping the other settings", path.string(), kMaxBytes);
        return;
    }
    std::string text;
    try {
        std::ifstream in(path);
        text.resize(kMaxBytes + 1);  // a file that grew since it was measured is cut off here, and refused below
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        // A file that could not be opened leaves no text here, which the parser then refuses.
        text.resize(static_cast<size_t>(in.gcount()));
    } catch (const std::exception& e) {  // a read error underneath
        Log::Error("ad settings {} could not be read ({}); keeping the other settings", path.string(), e.what());
        return;
    }
    // Oversized text becomes null, so 524289 bytes read fails the object check below; bad syntax
    // gives a discarded value instead of an exception.
    nlohmann::json j = text.size() > kMaxBytes ? nlohmann::json(nullptr) : nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("ad settings {} are not a JSON object; keeping the other settings", path.string());
        return;
    }
    const nlohmann::json empty = nlohmann::json::object();
    const auto& m = j.contains("mediation") && j["mediation"].is_object() ? j["mediation"] : empty;
    const auto& a = j.contains("admob") && j["admob"].is_object() ? j["admob"] : empty;
    Take(m, "sdkKey", s.sdkKey);
    if (auto it = m.find("testDeviceIds"); it != m.end() && it->is_array()) {
        // The list is replaced, not merged: a, b followed by a file with c leaves only c, and an
        // empty array clears it.
        s.testDeviceIds.clear();
        for (auto& id : *it)
            if (id.is_string()) s.testDeviceIds.push_back(id.get<std::string>());
    }
    Take(m, "rewarded", s.maxRewarded);
    Take(m, "interstitial", s.maxInterstitial);
    Take(m, "banner", s.maxBanner);
    Take(m, "mrec", s.maxMrec);
    Take(a, "appOpen", s.admobAppOpen);
    Take(a, "interstitial", s.admobInterstitial);
    Take(a, "banner", s.admobBanner);
    Take(a, "rewarded", s.admobRewarded);
    Take(a, "nativeNormal", s.admobNativeNormal);
    Take(a, "nativeBanner", s.admobNativeBanner);
}

}  // namespace

AdSettings AdSettings::Load(const std::filesystem::path& assetsDir, const std::filesystem::path& dataDir) {
    AdSettings s;
    if (!std::filesystem::exists(assetsDir / kFileName)) Log::Error("ad settings {} are missing", (assetsDir / kFileName).string());
    Apply(assetsDir / kFileName, s);
    // With an empty folder the path would be the bare file name, looked up in the working
    // directory.
    if (!dataDir.empty()) Apply(dataDir / kFileName, s);
    return s;
}

}  // namespace stylora
