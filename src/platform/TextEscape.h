#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace stylora {

// Outside text (an argument, a script line, a stored value) made safe to print.

// `text` between double quotes for an error line: at most `maxChars` characters
// of it, ending in "..." when it was longer; quotes, backslashes, control
// characters and bytes that are not UTF-8 are escaped.
std::string QuotedInput(std::string_view text, size_t maxChars = 80);

// `text` with every byte that is not part of valid UTF-8 written as "\xNN";
// `changed` tells whether there was one.
std::string EscapeInvalidUtf8(std::string_view text, bool& changed);

}  // namespace stylora
