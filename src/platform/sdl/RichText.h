#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace stylora::sdl {

// A stretch of text in one colour.
struct TextRun {
    std::string text;
    Color color;
};

// Splits `<color=#RRGGBBAA>..</color>` (or #RRGGBB) markup into coloured runs;
// tags nest. Anything that is not a well-formed colour tag stays as text.
// Keeps its runs between calls and writes into the strings it already holds,
// so parsing a text that keeps changing allocates nothing once they are long enough.
class RichTextParser {
public:
    std::span<const TextRun> Parse(std::string_view text, Color base, bool richText = true);

private:
    void Append(std::string_view text, Color color);

    std::vector<TextRun> runs_;
    size_t count_ = 0;
    std::vector<Color> stack_;
};

std::vector<TextRun> ParseRichText(std::string_view text, Color base, bool richText = true);

}  // namespace stylora::sdl
