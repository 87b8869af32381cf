#pragma once
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"
#include "platform/sdl/GlyphCache.h"
#include "platform/sdl/RichText.h"
#include "platform/ui/Text.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace stylora::sdl {

// Lays out and paints texts (wrapping, alignment, rich-text colours, an
// outline) with a system font, keeping each painted text as a texture while
// it is in use, so an unchanged label costs nothing per frame. A label whose
// text changes (a count) is put together from cached glyphs into a texture of
// its own, the same pixels without painting or allocating anything.
class TextPainter {
public:
    struct Style {
        int pixelSize = 24;
        bool bold = false;
        Color color = Color::White();
        Color outline = Color::Clear();
        bool richText = true;
        int wrapWidth = 0;  // pixels; 0: no wrapping
        Text::Align align = Text::Align::Center;
    };
    struct Block {
        SDL_Texture* texture = nullptr;  // null: nothing to draw
        int width = 0, height = 0;       // pixels
        float u1 = 1, v1 = 1;            // the part of the texture the text takes, from the top-left
    };

    explicit TextPainter(SDL_Renderer* renderer);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // False when no font could be found or opened (it says so once in the log).
    bool ready() const { return ready_; }
    // `owner` names the label (any stable address; null for one-off texts);
    // `roomHeight` is its box's height in pixels: once its text changes, the
    // label is composed into a texture made at once to hold what its box holds
    // (its wrap width across), so that its later texts do not grow it.
    Block Paint(std::string_view text, const Style& style, const void* owner = nullptr, int roomHeight = 0);
    // Has the style's fonts loaded over the next frames, glyphs and pairs: a
    // label that may be drawn at it later composes with them at hand.
    void Warm(const Style& style) { QueueWarm(style); }
    // Frees the texts that were not painted for a while, and loads a few more
    // glyphs of the fonts that labels will compose with.
    void EndFrame();
    // Glyphs loaded at most in one frame's warming.
    static constexpr int kWarmGlyphsPerFrame = 16;
    // Glyphs painted by SDL_ttf so far (for counting a frame's work).
    long long glyphsLoaded() const { return glyphs_.glyphsLoaded(); }

private:
    struct Entry {
        Block block;
        long long lastUsed = 0;
    };
    // A stretch of one rich-text run on one line.
    struct Piece {
        size_t run = 0, begin = 0, end = 0;
    };
    // A label after its text changed: its texture, reused, and what it shows.
    struct Changing {
        std::string key;
        Block block;
        int capacityW = 0, capacityH = 0;
        bool painted = false;  // its first text went the usual way
        long long lastUsed = 0;
    };
    TTF_Font* Font(int pixelSize, bool bold, int outline);
    SDL_Surface* Layout(std::string_view text, const Style& style);
    // Composes a text of plain glyphs into the label's texture; false when it
    // holds what the glyph cache cannot put together exactly.
    bool Compose(std::string_view text, const Style& style, Changing& label, int roomHeight);
    // Puts the style's fonts (and outline) in line for warming.
    void QueueWarm(const Style& style);
    void QueueWarm(TTF_Font* font);
    // `surface` holds at least w x h pixels afterwards (made anew only to grow).
    static bool Reserve(SDL_Surface*& surface, int w, int h);

    SDL_Renderer* renderer_;
    bool ready_ = false;
    bool ttfStarted_ = false;
    std::string files_[2];  // regular, bold
    std::map<long long, TTF_Font*> fonts_;
    std::unordered_map<std::string, Entry> cache_;
    std::unordered_map<const void*, Changing> changing_;
    GlyphCache glyphs_;
    std::vector<TTF_Font*> warming_;  // fonts whose glyphs are still being loaded, first in line first
    RichTextParser parser_;
    std::vector<Piece> pieces_;       // the composed text's lines, reused
    std::vector<size_t> lineStarts_;  // where each line's pieces begin
    std::vector<int> lineWidths_;
    SDL_Surface* block_ = nullptr;  // a composed label's pixels before they go to its texture
    SDL_Surface* piece_ = nullptr;  // one coloured stretch of it, copied in
    // A stretch blended over its outline: a surface of its own, since changing a
    // surface's blend mode makes SDL map its blits anew (an allocation each time).
    SDL_Surface* blendedPiece_ = nullptr;
    std::string key_;  // reused so that lookups do not allocate
    long long frame_ = 0;
};

}  // namespace stylora::sdl
