/*
 * Works out default folders from the environment and turns option text into numbers. Both folder
 * functions share one lookup, and the number parsers share one template that accepts a text only
 * when all of it is a number in range. A failed parse returns false and leaves the caller's
 * variable as it was.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace stylora::app {

namespace {

// $variable/stylora when it names an absolute folder, else ~/<underHome>/stylora.
std::string XdgFolder(const char* variable, const char* underHome, const char* lastResort) {
    if (const char* xdg = std::getenv(variable); xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return (std::filesystem::path(xdg) / "stylora").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (std::filesystem::path(home) / underHome / "stylora").string();
    return (std::filesystem::current_path() / lastResort).string();
}

}  // namespace

std::string DefaultDataDir() { return XdgFolder("XDG_DATA_HOME", ".local/share", "stylora-data"); }
std::string DefaultStateDir() { return XdgFolder("XDG_STATE_HOME", ".local/state", "stylora-state"); }

namespace {

// The whole text, in the C locale's plain decimal form: no spaces, no '+', no hex.
template <typename T>
bool ParseWhole(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    T value{};
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use: "12abc" reads as 12 with stop at 'a',
    // and so fails here.
    if (text.empty() || ec != std::errc() || stop != end) return false;
    out = value;
    return true;
}

}  // namespace

bool ParseWholeNumber(const std::string& text, int& out) { return ParseWhole(text, out); }
bool ParseWholeNumber(const std::string& text, unsigned& out) { return ParseWhole(text, out); }

bool ParseSeconds(const std::string& text, float& out) {
    float value = 0;
    // from_chars accepts "inf" and "nan", and a NaN would slip past both range comparisons, hence
    // isfinite.
    if (!ParseWhole(text, value) || !std::isfinite(value) || value < 0 || value > kLongestGameSeconds) return false;
    out = value;
    return true;
}

}  // namespace stylora::app
