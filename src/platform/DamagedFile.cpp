#include "platform/DamagedFile.h"

#include <string>
#include <system_error>

namespace stylora {
namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(const fs::path& path, const char* suffix) { return fs::path(path.native() + suffix); }

// A dangling symlink is taken too: renaming onto it would replace it.
bool Taken(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

bool FreeWithCompanions(const fs::path& candidate) {
    if (Taken(candidate)) return false;
    for (const char* suffix : kSqliteCompanionSuffixes) {
        if (Taken(WithSuffix(candidate, suffix))) return false;
    }
    return true;
}

fs::path FirstFreeName(const fs::path& file, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = file.native() + ".corrupt-" + stamp;
    fs::path candidate = base;
    for (int counter = 2; !FreeWithCompanions(candidate); ++counter) {
        candidate = base + "-" + std::to_string(counter);
    }
    return candidate;
}

}  // namespace

fs::path SetAsideDamagedFile(const fs::path& file, std::time_t when) {
    const fs::path target = FirstFreeName(file, when);
    // Companions first: if moving the file itself then fails, it is found
    // damaged again next time, while a log left beside a fresh file would not be.
    for (const char* suffix : kSqliteCompanionSuffixes) {
        const fs::path companion = WithSuffix(file, suffix);
        if (Taken(companion)) fs::rename(companion, WithSuffix(target, suffix));
    }
    fs::rename(file, target);
    return target;
}

}  // namespace stylora
