#include "app/Options.h"

#include <cstdlib>
#include <filesystem>

namespace stylora::app {

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (std::filesystem::path(xdg) / "stylora").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (std::filesystem::path(home) / ".local" / "share" / "stylora").string();
    return (std::filesystem::current_path() / "stylora-data").string();
}

}  // namespace stylora::app
