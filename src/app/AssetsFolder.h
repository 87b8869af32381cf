#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace stylora::app {

// Where the game's asset folder may be, in the order it is looked for: an
// `assets` folder beside the binary (a build folder links the checkout's
// there), the install prefix's `share/stylora` (the binary in `<prefix>/bin`),
// then $STYLORA_ASSETS_DIR when set.
std::vector<std::filesystem::path> AssetsFolderCandidates(const std::filesystem::path& binary, const char* fromEnvironment);

// The first candidate that holds the catalogue; none when no candidate does.
std::optional<std::filesystem::path> FindAssetsFolder(const std::vector<std::filesystem::path>& candidates);

// The running binary's own path (/proc/self/exe); empty when it cannot be read.
std::filesystem::path RunningBinary();

// One line for a run that found no asset folder: every place looked in.
std::string NoAssetsFolderLine(const std::vector<std::filesystem::path>& candidates, bool environmentSet);

}  // namespace stylora::app
