#include "app/Options.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace stylora::app {

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (std::filesystem::path(xdg) / "stylora").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (std::filesystem::path(home) / ".local" / "share" / "stylora").string();
    return (std::filesystem::current_path() / "stylora-data").string();
}

bool ParseWholeNumber(const std::string& text, int& out) {
    try {
        size_t used = 0;
        const int value = std::stoi(text, &used);
        if (used != text.size()) return false;
        out = value;
        return true;
    } catch (const std::logic_error&) {  // not a number, or out of range
        return false;
    }
}

}  // namespace stylora::app
