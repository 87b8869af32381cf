#include "platform/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>

namespace stylora::sdl {
namespace {

// Where fonts-dejavu-core installs the font: found there, fontconfig (about
// 5 ms to start, reading its whole configuration) is not needed.
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

std::string Match(const char* name) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    if (!pattern) return {};
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
        file = reinterpret_cast<const char*>(path);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

}  // namespace

FontFiles LocateFonts() {
    std::error_code ec;
    if (std::filesystem::is_regular_file(kDejaVu, ec) && std::filesystem::is_regular_file(kDejaVuBold, ec))
        return {kDejaVu, kDejaVuBold};
    if (!FcInit()) return {};
    FontFiles files{Match("DejaVu Sans"), Match("DejaVu Sans:bold")};
    FcFini();  // only the file names are needed; drop fontconfig's caches
    return files;
}

}  // namespace stylora::sdl
