#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "counter/MallocCounter.h"
#include "platform/sdl/TextPainter.h"

namespace stylora {
namespace {

using Style = sdl::TextPainter::Style;

// A software renderer drawing into a surface of its own, as the game's does.
struct Target {
    // Members are initialised in this order, so the surface exists before the renderer drawing
    // into it; the destructor releases them in reverse.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 600, 400, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~Target() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // The block's own pixels, copied unblended.
    std::vector<uint32_t> Pixels(const sdl::TextPainter::Block& block) {
        // Clears what the previous block left behind. With blending off, the copy then replaces
        // colour and alpha alike, so differences in alpha are caught too.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_NONE);
        SDL_Rect part{0, 0, block.width, block.height};
        SDL_RenderCopy(renderer, block.texture, &part, &part);
        // The painter hands the same texture out again for an unchanged label, so the mode it is
        // drawn with is put back.
        SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_BLEND);
        // SDL may queue render commands; they must be carried out before the surface's memory is
        // read.
        SDL_RenderFlush(renderer);
        std::vector<uint32_t> out;
        // Rows are found by the surface's pitch, since the surface is 600 pixels wide and the
        // block usually narrower.
        for (int y = 0; y < block.height; ++y)
            for (int x = 0; x < block.width; ++x)
                out.push_back(reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch)[x]);
        return out;
    }
};

struct Case {
    const char* text;
    Style style;
    bool composed;  // plain glyphs at their advances: must not go back to SDL_ttf
};

Style Make(int size, bool bold, Color color, Color outline, int wrap, Text::Align align) {
    Style s;
    s.pixelSize = size, s.bold = bold, s.color = color, s.outline = outline, s.wrapWidth = wrap, s.align = align;
    return s;
}

TEST(TextPainterTest, ALabelWhoseTextChangesShowsExactlyWhatSdlTtfPaints) {
    const Color white = Color::White(), ink = Color::Rgba(0x3a1f4dff), pink = Color::Rgba(0xff5fa2ff);
    const std::vector<Case> cases = {
        {"1,234", Make(24, true, white, ink, 120, Text::Align::Center), true},          // a bar's points
        {"98,765", Make(21, true, white, Color::Clear(), 0, Text::Align::Center), true},  // a count badge
        {"-7", Make(40, false, Color::Rgba(0xffffff80), Color::Clear(), 0, Text::Align::Left), true},
        {"Soft girl era, this will be everywhere soon", Make(18, false, white, Color::Clear(), 150, Text::Align::Left), true},
        {"a\nbb  ccc dddd", Make(20, true, white, pink, 70, Text::Align::Right), true},
        {"<color=#ff0000ff>12</color> likes <color=#00ff00>now</color>", Make(22, true, white, ink, 0, Text::Align::Center), true},
        {"AVATAR office Tokyo", Make(30, false, white, ink, 200, Text::Align::Center), false},  // kerned pairs, ligatures
        {"caf\xc3\xa9 <b>", Make(20, false, white, Color::Clear(), 0, Text::Align::Center), false},
    };
    Target target;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Declared after the target, so both are destroyed while its renderer still exists.
        sdl::TextPainter changing(target.renderer), fresh(target.renderer);
        ASSERT_TRUE(changing.ready());
        const int label = 0;
        changing.Paint("0", c.style, &label);  // the label's first text, painted whole
        changing.Paint("5", c.style, &label);  // its first change
        const sdl::TextPainter::Block composed = changing.Paint(c.text, c.style, &label);
        const sdl::TextPainter::Block whole = fresh.Paint(c.text, c.style);
        ASSERT_TRUE(composed.texture && whole.texture);
        EXPECT_EQ(composed.width, whole.width);
        EXPECT_EQ(composed.height, whole.height);
        if (c.composed) {
            // A composed block fills only part of its texture's width, which is how the two ways
            // are told apart. Cases not marked composed may take either way but must still match.
            EXPECT_LT(composed.u1, 1.f) << "painted by SDL_ttf, not composed";
        }
        EXPECT_TRUE(target.Pixels(composed) == target.Pixels(whole));
        // Unchanged, it is the same texture again.
        EXPECT_EQ(changing.Paint(c.text, c.style, &label).texture, composed.texture);
    }
}

// A show's counts and comments bring character pairs the label never met: the
// pairs of the fonts in use are measured ahead over a few frames, so a new text
// composes without asking SDL_ttf (whose shaping allocates), and an outlined
// label's two kinds of pieces do not make SDL map its blits anew each time.
TEST(TextPainterTest, NewTextsOfALabelInUseAllocateNothingOnceItsFontsPairsAreMeasured) {
    if (counter::MallocCalls() < 0) GTEST_SKIP() << "malloc is not counted here (a sanitizer's allocator is in front)";
    const Style style = Make(24, true, Color::White(), Color::Rgba(0x3a1f4dff), 0, Text::Align::Center);
    Target target;
    sdl::TextPainter painter(target.renderer), fresh(target.renderer);
    ASSERT_TRUE(painter.ready());
    const int label = 0;
    painter.Paint("0", style, &label);
    painter.Paint("W|{j}WW|{j}WW", style, &label);  // composed from here on, at its widest and tallest
    // The label's two fonts: their glyphs a few a frame, then 9 025 pairs each, a thousand a frame.
    for (int frame = 0; frame < 60; ++frame) painter.EndFrame();
    const char* texts[] = {"Wow, 987!", "xyz? Qj&Kq", "{~}|^_`@"};
    const long long before = counter::MallocCalls();
    for (const char* text : texts) painter.Paint(text, style, &label);
    EXPECT_EQ(counter::MallocCalls() - before, 0);
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const sdl::TextPainter::Block composed = painter.Paint(text, style, &label);
        EXPECT_LT(composed.u1, 1.f) << "painted by SDL_ttf, not composed";
        EXPECT_TRUE(target.Pixels(composed) == target.Pixels(fresh.Paint(text, style)));
    }
}

}  // namespace
}  // namespace stylora
