#pragma once
#include <charconv>
#include <string_view>

namespace stylora::live {

// A label's or a typed text read as a 32-bit integer; false (out untouched)
// for anything else, an empty text included.
inline bool ReadWholeNumber(std::string_view text, int& out) {
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
    out = n;
    return true;
}

}  // namespace stylora::live
