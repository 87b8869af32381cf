#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace stylora::sdl {

// Every printable ASCII glyph of a font painted once by SDL_ttf and kept as its
// coverage, so that a line of such text is put together again exactly as
// SDL_ttf's blended painting makes it (the same box, positions and alpha),
// without painting or allocating anything. Glyphs sit at their advances: a pair
// that SDL_ttf's shaping moves (kerning, a ligature) is found by measuring the
// pair once, and texts holding it are left to SDL_ttf.
class GlyphCache {
public:
    struct Box {
        int width = 0, height = 0;  // as TTF_SizeUTF8 gives them
        int xstart = 0, ystart = 0;  // where the pen starts inside the box
    };

    // Loads at most `most` glyphs of the font not loaded yet; true once all
    // are, and composing loads nothing more. A painter warms a new screen's
    // fonts a few glyphs a frame this way, never all in the frame it shows.
    bool WarmSome(TTF_Font* font, int most);
    // Glyphs painted by SDL_ttf so far (each once per font).
    long long glyphsLoaded() const { return loaded_; }
    // Measures up to `budget` of the pairs the fonts with all glyphs loaded have
    // not met yet, so that a new text (a comment, a count) finds its pairs known
    // and nothing is allocated to measure them then. False once every pair is known.
    bool WarmPairs(int budget);
    // True when every glyph and neighbouring pair of `text` composes exactly.
    bool Composable(TTF_Font* font, std::string_view text);
    // The box of a composable text.
    Box Measure(TTF_Font* font, std::string_view text);
    // Paints a composable text as TTF_RenderUTF8_Blended would (red, green, blue
    // everywhere, the glyphs' coverage in alpha) into the top-left Measure()
    // rectangle of `target`, an ARGB8888 surface at least that large.
    void Paint(TTF_Font* font, std::string_view text, uint8_t r, uint8_t g, uint8_t b, uint8_t a, SDL_Surface* target);

private:
    static constexpr int kFirst = 0x20, kCount = 0x7f - 0x20;
    enum class State : uint8_t { Unknown, Exact, Shaped };
    struct Glyph {
        State state = State::Unknown;
        int left = 0, width = 0, top = 0, rows = 0, advance = 0;  // SDL_ttf's own metrics
        Box alone;                      // the glyph painted by itself
        int inkTop = 0, inkRows = 0;    // the rows of that box holding any coverage
        std::vector<uint8_t> coverage;  // alone.width x inkRows
    };
    struct Face {
        int outline = 0, ascent = 0, height = 0;
        std::array<Glyph, kCount> glyphs;
        std::array<State, kCount * kCount> pairs{};
        int nextToWarm = 0;    // glyphs before this one are loaded
        size_t nextPair = 0;   // where measuring pairs ahead goes on, once all glyphs are
        bool ttfCacheEmptied = false;
    };
    Face& FaceOf(TTF_Font* font);
    const Glyph& GlyphOf(Face& face, TTF_Font* font, char c);
    // Whether the pair of glyphs `first`, `second` (both exact) sits at their advances.
    static State PairOf(Face& face, TTF_Font* font, size_t first, size_t second);
    static Box MeasureIn(const Face& face, std::string_view text);

    std::unordered_map<TTF_Font*, std::unique_ptr<Face>> faces_;
    long long loaded_ = 0;
};

}  // namespace stylora::sdl
