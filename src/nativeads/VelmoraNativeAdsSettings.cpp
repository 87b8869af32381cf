/*
 * Builds the native-ads settings from a JSON asset, then lays the slot ids of the general ad
 * settings over it. Load gives nothing when the file cannot be opened or parsed; otherwise a
 * scalar key replaces its default only when its JSON type fits.
 */
#include "nativeads/VelmoraNativeAdsSettings.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "ads/AdSettings.h"
#include "platform/Log.h"

namespace stylora {
namespace {

// A missing key or a wrong type leaves out untouched: "isLog": 1 is a number, so isLog stays
// false.
template <typename T>
void Take(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) out = it->get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) out = it->get<std::string>();
    } else {
        if (it->is_number()) out = it->get<T>();
    }
}

// The built-in ad settings name no native ids (this asset holds them), so
// what the ad settings give comes from the data folder's file.
void TakeAdSettingsIds(const AdSettings& own, std::vector<std::string>& ids) {
    const std::string* slots[] = {&own.admobNativeNormal, &own.admobNativeBanner};
    for (size_t slot = 0; slot < std::size(slots); ++slot) {
        if (slots[slot]->empty()) continue;
        // Grows the list just far enough: a banner id alone on an empty list gives two entries,
        // with slot 0 blank.
        if (ids.size() <= slot) ids.resize(slot + 1);
        ids[slot] = *slots[slot];
    }
}

}  // namespace

std::optional<VelmoraNativeAdsSettings> VelmoraNativeAdsSettings::Load(const std::filesystem::path& assetsDir,
                                                                       const std::filesystem::path& dataDir) {
    std::ifstream in(assetsDir / (std::string(kAssetName) + ".json"));
    if (!in) return std::nullopt;
    // The false turns exceptions off, so malformed JSON comes back as a discarded value, tested
    // next.
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    VelmoraNativeAdsSettings s;
    Take(j, "isTest", s.isTest);
    Take(j, "isLog", s.isLog);
    Take(j, "activeRequestRealTime", s.activeRequestRealTime);
    Take(j, "requestTimeOut", s.requestTimeOut);
    Take(j, "timeRequestAdsAddToCacheWhenEmpty", s.timeRequestAdsAddToCacheWhenEmpty);
    Take(j, "nativeAdsTestID", s.nativeAdsTestID);
    // An entry that is not a string becomes an empty id instead of being skipped, so later ids
    // keep their slots.
    if (auto it = j.find("lstNativeAdsID"); it != j.end() && it->is_array())
        for (auto& id : *it) s.lstNativeAdsID.push_back(id.is_string() ? id.get<std::string>() : std::string());
    TakeAdSettingsIds(AdSettings::Load(assetsDir, dataDir), s.lstNativeAdsID);
    return s;
}

}  // namespace stylora
