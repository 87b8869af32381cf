/*
 * Walks text one UTF-8 character at a time, copying well-formed sequences and spelling out stray
 * bytes as hex escapes. QuotedInput and EscapeInvalidUtf8 both ask Utf8Length about the current
 * position: a nonzero answer is the number of bytes to copy and skip, and 0 means that one byte is
 * escaped. The first also escapes quotes, backslashes and ASCII control characters, while the
 * second leaves those alone.
 */
#include "platform/TextEscape.h"

#include <cstdio>

namespace stylora {
namespace {

// Length of the valid UTF-8 sequence starting at text[i], or 0 when the byte
// there does not start one.
size_t Utf8Length(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead == 0xE0) length = 3, low = 0xA0;
    else if (lead >= 0xE1 && lead <= 0xEC) length = 3;
    else if (lead == 0xED) length = 3, high = 0x9F;  // no UTF-16 surrogates
    else if (lead >= 0xEE && lead <= 0xEF) length = 3;
    else if (lead == 0xF0) length = 4, low = 0x90;
    else if (lead >= 0xF1 && lead <= 0xF3) length = 4;
    else if (lead == 0xF4) length = 4, high = 0x8F;  // nothing past U+10FFFF
    else return 0;
    // A sequence cut off by the end of the text counts as invalid; this check also keeps the reads
    // below in bounds.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

void AppendHex(std::string& out, unsigned char c) {
    // Backslash, x, two digits and the terminating zero: five bytes.
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02x", c);
    out += hex;
}

}  // namespace

std::string QuotedInput(std::string_view text, size_t maxChars) {
    std::string out = "\"";
    // chars counts source characters, not output, so a byte escaped as four characters counts
    // once.
    size_t chars = 0, i = 0;
    for (; i < text.size() && chars < maxChars; ++chars) {
        const auto c = static_cast<unsigned char>(text[i]);
        const size_t length = Utf8Length(text, i);
        if (length == 0 || c < 0x20 || c == 0x7f) {
            if (c == '\n') out += "\\n";
            else if (c == '\t') out += "\\t";
            else AppendHex(out, c);
            // Only one byte is passed over, so ED A0 80 gives three escapes.
            ++i;
        } else {
            if (c == '"' || c == '\\') out += '\\';
            out.append(text.substr(i, length));
            i += length;
        }
    }
    if (i < text.size()) out += "...";
    return out + '"';
}

std::string EscapeInvalidUtf8(std::string_view text, bool& changed) {
    changed = false;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (const size_t length = Utf8Length(text, i)) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            AppendHex(out, static_cast<unsigned char>(text[i]));
            changed = true;
            ++i;
        }
    }
    return out;
}

}  // namespace stylora
