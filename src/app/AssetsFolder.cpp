/*
 * Locates the asset folder: AssetsFolderCandidates builds the list from the binary's path and the
 * environment, FindAssetsFolder takes the first entry that holds the marker file, and
 * NoAssetsFolderLine words the failure from such a list.
 */
#include "app/AssetsFolder.h"

#include <system_error>

#include "platform/TextEscape.h"

namespace stylora::app {
namespace fs = std::filesystem;

namespace {
// Every scene reads the catalogue: a folder without it is not the game's.
constexpr const char* kMarkerFile = "catalogue.json";
}  // namespace

// For /opt/game/bin/stylora the list starts with /opt/game/bin/assets and /opt/game/share/stylora.
// An empty binary path adds neither, and an empty variable counts as unset.
std::vector<fs::path> AssetsFolderCandidates(const fs::path& binary, const char* fromEnvironment) {
    std::vector<fs::path> candidates;
    if (!binary.empty()) {
        const fs::path folder = binary.parent_path();
        candidates.push_back(folder / "assets");
        candidates.push_back(folder.parent_path() / "share" / "stylora");
    }
    if (fromEnvironment && *fromEnvironment) candidates.emplace_back(fromEnvironment);
    return candidates;
}

std::optional<fs::path> FindAssetsFolder(const std::vector<fs::path>& candidates) {
    for (const fs::path& folder : candidates) {
        std::error_code ec;
        // The error_code form reports a folder that cannot be examined as false, so the search
        // moves on instead of throwing.
        if (fs::is_regular_file(folder / kMarkerFile, ec)) return folder;
    }
    return std::nullopt;
}

fs::path RunningBinary() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self;
}

std::string NoAssetsFolderLine(const std::vector<fs::path>& candidates, bool environmentSet) {
    std::string places;
    for (const fs::path& folder : candidates) places += (places.empty() ? "" : ", ") + QuotedInput(folder.string(), 200);
    return "stylora: no asset folder (one holding " + std::string(kMarkerFile) + ") in " +
           (places.empty() ? std::string("any place") : places) +
           (environmentSet ? "" : "; set STYLORA_ASSETS_DIR to the game's asset folder");
}

}  // namespace stylora::app
