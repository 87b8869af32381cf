#include "platform/sdl/RichText.h"

#include <cctype>

namespace stylora::sdl {
namespace {

bool ParseHex(std::string_view hex, Color& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    unsigned value = 0;
    for (char c : hex) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
        value = value * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
    }
    out = Color::Rgba(hex.size() == 6 ? value << 8 | 0xff : value);
    return true;
}

void Append(std::vector<TextRun>& runs, std::string_view text, Color color) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().color == color) runs.back().text += text;
    else runs.push_back({std::string(text), color});
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color base, bool richText) {
    std::vector<TextRun> runs;
    if (!richText) {
        Append(runs, text, base);
        return runs;
    }
    std::vector<Color> stack{base};
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('<', i);
        if (open == std::string_view::npos) break;
        size_t close = text.find('>', open);
        if (close == std::string_view::npos) break;
        std::string_view tag = text.substr(open + 1, close - open - 1);
        Color c;
        bool opens = tag.starts_with("color=#") && ParseHex(tag.substr(7), c);
        bool closes = tag == "/color" && stack.size() > 1;
        if (!opens && !closes) {  // not markup: keep the '<' as text
            Append(runs, text.substr(i, open + 1 - i), stack.back());
            i = open + 1;
            continue;
        }
        Append(runs, text.substr(i, open - i), stack.back());
        if (opens) stack.push_back(c);
        else stack.pop_back();
        i = close + 1;
    }
    Append(runs, text.substr(i), stack.back());
    return runs;
}

}  // namespace stylora::sdl
