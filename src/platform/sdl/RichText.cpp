/*
 * Cuts text into coloured runs in one pass, with a stack of colours for nested tags. Append merges
 * neighbours of equal colour and reuses slots from earlier calls, so count_, not the vector's
 * size, tells how many runs are current. The span from Parse holds only until the parser's next
 * call.
 */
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
    // Six digits get an opaque alpha appended: ff8000 becomes ff8000ff.
    out = Color::Rgba(hex.size() == 6 ? value << 8 | 0xff : value);
    return true;
}

constexpr size_t kRunRoom = 64;  // room a kept run starts with, so longer counts seldom regrow it

}  // namespace

void RichTextParser::Append(std::string_view text, Color color) {
    if (text.empty()) return;
    if (count_ > 0 && runs_[count_ - 1].color == color) {
        runs_[count_ - 1].text += text;
        return;
    }
    if (count_ == runs_.size()) runs_.emplace_back().text.reserve(kRunRoom);
    runs_[count_].text.assign(text);
    runs_[count_].color = color;
    ++count_;
}

std::span<const TextRun> RichTextParser::Parse(std::string_view text, Color base, bool richText) {
    count_ = 0;
    if (!richText) {
        Append(text, base);
        return {runs_.data(), count_};
    }
    // The base colour stays at the bottom: a closing tag counts only above it, so back() is always
    // valid.
    stack_.assign(1, base);
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('<', i);
        if (open == std::string_view::npos) break;
        size_t close = text.find('>', open);
        if (close == std::string_view::npos) break;
        std::string_view tag = text.substr(open + 1, close - open - 1);
        Color c;
        bool opens = tag.starts_with("color=#") && ParseHex(tag.substr(7), c);
        bool closes = tag == "/color" && stack_.size() > 1;
        if (!opens && !closes) {  // not markup: keep the '<' as text
            Append(text.substr(i, open + 1 - i), stack_.back());
            // Resuming just after the '<' lets a real tag behind a stray one still be found, as in
            // "a < <color=#ff0000>b".
            i = open + 1;
            continue;
        }
        Append(text.substr(i, open - i), stack_.back());
        if (opens) stack_.push_back(c);
        else stack_.pop_back();
        i = close + 1;
    }
    Append(text.substr(i), stack_.back());
    return {runs_.data(), count_};
}

std::vector<TextRun> ParseRichText(std::string_view text, Color base, bool richText) {
    RichTextParser parser;
    std::span<const TextRun> runs = parser.Parse(text, base, richText);
    // Copied out, since the span points into the local parser.
    return {runs.begin(), runs.end()};
}

}  // namespace stylora::sdl
