#pragma once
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
std::vector<TextRun> ParseRichText(std::string_view text, Color base, bool richText = true);

}  // namespace stylora::sdl
