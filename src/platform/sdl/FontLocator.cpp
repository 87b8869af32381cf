/*
 * Asks fontconfig for the best match to a fixed family name and returns only its path, starting
 * and shutting down the library within the one call.
 */
#include "platform/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

namespace stylora::sdl {

std::string LocateFont(bool bold) {
    if (!FcInit()) return {};
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(bold ? "DejaVu Sans:bold" : "DejaVu Sans"));
    if (!pattern) {
        FcFini();
        return {};
    }
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    FcChar8* path = nullptr;
    // The path belongs to the match pattern, so it is copied out before that pattern is destroyed.
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
        file = reinterpret_cast<const char*>(path);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    FcFini();  // only the file name is needed; drop fontconfig's caches
    return file;
}

}  // namespace stylora::sdl
