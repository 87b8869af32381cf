/*
 * Rebuilds lines of printable ASCII from stored glyph coverage, once SDL_ttf's own measurements
 * have confirmed that the result will match. Composable() is the gate: it loads glyphs and tests
 * neighbouring pairs on demand, so it has to return true before Measure() or Paint() is used on a
 * text. WarmSome() and then WarmPairs() do the same work ahead of time in small shares. They share
 * one Face per font, which keeps each verdict once reached.
 */
#include "platform/sdl/GlyphCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>

namespace stylora::sdl {
namespace {

// Also guards the arrays: c - kFirst stays within 0 to 94, and bytes of multi-byte UTF-8 fail
// whether char is signed or not.
bool Printable(char c) { return c >= 0x20 && c < 0x7f; }

// SDL_ttf's own rounding of coverage times alpha.
uint32_t Scaled(uint32_t coverage, uint32_t alpha) {
    // 128 * 128 = 16384 gives (16384 + 1 + 64) >> 8 = 64, and 255 * 255 gives 255.
    const uint32_t x = coverage * alpha;
    return (x + 1 + (x >> 8)) >> 8;
}

}  // namespace

// The metrics are read when a font is first seen and not again, so its outline and size must not
// change afterwards. Faces sit behind pointers, so a reference stays good when the map grows.
GlyphCache::Face& GlyphCache::FaceOf(TTF_Font* font) {
    std::unique_ptr<Face>& face = faces_[font];
    if (!face) {
        face = std::make_unique<Face>();
        face->outline = TTF_GetFontOutline(font);
        face->ascent = TTF_FontAscent(font) - 2 * face->outline;  // SDL_ttf reports it with the outline
        face->height = TTF_FontHeight(font);
    }
    return *face;
}

// SDL_ttf's line box: each glyph's bitmap at the pen plus its bearing, the pen
// moving by whole-pixel advances, the outline added around.
GlyphCache::Box GlyphCache::MeasureIn(const Face& face, std::string_view text) {
    // Starting from 0 and the font's height keeps the box at least a line high; empty text gets no
    // width but full height.
    int x = 0, minx = 0, maxx = 0, miny = 0, maxy = face.height;
    for (char c : text) {
        const Glyph& g = face.glyphs[static_cast<size_t>(c - kFirst)];
        minx = std::min(minx, x + g.left);
        maxx = std::max(maxx, x + g.left + g.width);
        miny = std::min(miny, face.ascent - g.top);
        maxy = std::max(maxy, face.ascent - g.top + g.rows);
        x += g.advance;
    }
    // The pen's end counts too, so a trailing space widens the box without any ink.
    maxx = std::max(maxx, x);
    Box box;
    box.width = maxx - minx;
    if (box.width != 0) box.width += 2 * face.outline;
    box.height = maxy - miny + 2 * face.outline;
    box.xstart = (minx < 0 ? -minx : 0) + face.outline;
    box.ystart = (miny < 0 ? -miny : 0) + face.outline;
    return box;
}

const GlyphCache::Glyph& GlyphCache::GlyphOf(Face& face, TTF_Font* font, char c) {
    Glyph& g = face.glyphs[static_cast<size_t>(c - kFirst)];
    if (g.state != State::Unknown) return g;
    // Set before the checks: each early return below leaves the glyph Shaped, so a failure is not
    // tried again.
    g.state = State::Shaped;
    ++loaded_;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance) != 0) return g;
    g.left = minx;
    // With an outline of 1, minx 1, maxx 11, miny -3 and maxy 12 become width 8, top 10 and rows
    // 13; MeasureIn() adds the outline back once around the line and needs these fields stored
    // first.
    g.width = maxx - minx - 2 * face.outline;
    g.top = maxy - 2 * face.outline;
    g.rows = g.top - miny;
    g.advance = advance;
    const char alone[2] = {c, 0};
    g.alone = MeasureIn(face, {alone, 1});
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, alone, &w, &h) != 0 || w != g.alone.width || h != g.alone.height) return g;
    if (w > 0) {
        SDL_Surface* painted = TTF_RenderUTF8_Blended(font, alone, {255, 255, 255, 255});
        const bool fits = painted && painted->format->format == SDL_PIXELFORMAT_ARGB8888 && painted->w == w && painted->h == h;
        if (fits) {
            // Only the rows with ink are kept: the box is a whole line high, most of it clear.
            auto rowOf = [painted](int y) {
                return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(painted->pixels) + y * painted->pitch);
            };
            auto inked = [&](int y) { return std::any_of(rowOf(y), rowOf(y) + w, [](uint32_t p) { return p >> 24 != 0; }); };
            // For a blank glyph top runs to h, leaving no ink rows and an empty mask; it still
            // ends as Exact.
            int top = 0, end = h;
            while (top < end && !inked(top)) ++top;
            while (end > top && !inked(end - 1)) --end;
            g.inkTop = top, g.inkRows = end - top;
            g.coverage.resize(static_cast<size_t>(w) * static_cast<size_t>(g.inkRows));
            for (int y = top; y < end; ++y)
                for (int x = 0; x < w; ++x) g.coverage[static_cast<size_t>((y - top) * w + x)] = static_cast<uint8_t>(rowOf(y)[x] >> 24);
        }
        SDL_FreeSurface(painted);
        if (!fits) return g;
    }
    g.state = State::Exact;
    return g;
}

bool GlyphCache::WarmSome(TTF_Font* font, int most) {
    Face& face = FaceOf(font);
    // Glyphs already loaded cost nothing of the share. With 95 to load and a share of 10, the
    // tenth call loads the last 5 and returns true.
    for (; face.nextToWarm < kCount && most > 0; ++face.nextToWarm) {
        if (face.glyphs[static_cast<size_t>(face.nextToWarm)].state != State::Unknown) continue;
        GlyphOf(face, font, static_cast<char>(kFirst + face.nextToWarm));
        --most;
    }
    // Every glyph is ours now: SDL_ttf's own copies of them (its cache, emptied
    // by setting any option) would hold as much again for nothing.
    if (face.nextToWarm == kCount && !face.ttfCacheEmptied) {
        face.ttfCacheEmptied = true;
        // Setting the hinting to its present value leaves the rendering as it was.
        TTF_SetFontHinting(font, TTF_GetFontHinting(font));
    }
    return face.nextToWarm == kCount;
}

GlyphCache::State GlyphCache::PairOf(Face& face, TTF_Font* font, size_t first, size_t second) {
    // Row first, column second: 'A' (33) before 'V' (54) is entry 33 * 95 + 54 = 3189.
    State& pair = face.pairs[first * kCount + second];
    if (pair != State::Unknown) return pair;
    const char both[3] = {static_cast<char>(first + kFirst), static_cast<char>(second + kFirst), 0};
    const Box mine = MeasureIn(face, {both, 2});
    int w = 0, h = 0;
    pair = TTF_SizeUTF8(font, both, &w, &h) == 0 && w == mine.width && h == mine.height ? State::Exact : State::Shaped;
    return pair;
}

bool GlyphCache::WarmPairs(int budget) {
    bool more = false;
    for (auto& [font, face] : faces_) {
        if (face->nextToWarm < kCount) continue;  // its glyphs are still being loaded
        for (; face->nextPair < face->pairs.size() && budget > 0; ++face->nextPair) {
            const size_t first = face->nextPair / kCount, second = face->nextPair % kCount;
            if (face->pairs[face->nextPair] != State::Unknown || face->glyphs[first].state != State::Exact ||
                face->glyphs[second].state != State::Exact)
                continue;  // known, or never composed: a glyph of it is left to SDL_ttf
            PairOf(*face, font, first, second);
            --budget;
        }
        // A font stopped by the budget asks for another call; one passed over above adds nothing
        // to the result.
        more = more || face->nextPair < face->pairs.size();
    }
    return more;
}

bool GlyphCache::Composable(TTF_Font* font, std::string_view text) {
    Face& face = FaceOf(font);
    for (size_t i = 0; i < text.size(); ++i) {
        // Printable() must come first, as GlyphOf() indexes by the character. Past this line both
        // glyphs of the pair are exact, which PairOf() relies on.
        if (!Printable(text[i]) || GlyphOf(face, font, text[i]).state != State::Exact) return false;
        if (i == 0) continue;
        if (PairOf(face, font, static_cast<size_t>(text[i - 1] - kFirst), static_cast<size_t>(text[i] - kFirst)) != State::Exact)
            return false;
    }
    return true;
}

GlyphCache::Box GlyphCache::Measure(TTF_Font* font, std::string_view text) { return MeasureIn(FaceOf(font), text); }

void GlyphCache::Paint(TTF_Font* font, std::string_view text, uint8_t r, uint8_t g, uint8_t b, uint8_t a, SDL_Surface* target) {
    const Face& face = FaceOf(font);
    const Box box = MeasureIn(face, text);
    if (a == 0) a = 255;  // as SDL_ttf takes it
    const uint32_t base = static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | b;
    auto rowOf = [&](int y) { return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + y * target->pitch); };
    // Resets the box to the text colour at zero alpha, since or-ing coverage in would otherwise
    // mix with old alpha.
    for (int y = 0; y < box.height; ++y) std::fill_n(rowOf(y), box.width, base);
    int pen = 0;
    for (char c : text) {
        const Glyph& glyph = face.glyphs[static_cast<size_t>(c - kFirst)];
        // The glyph's own picture, shifted from its own pen start to this one;
        // coverage is or-ed in as SDL_ttf does where glyphs overlap.
        const int ox = box.xstart + pen - glyph.alone.xstart, oy = box.ystart - glyph.alone.ystart;
        // Moved only after ox is taken. A glyph reaching 2 pixels left of its pen, at pen 10 with
        // box.xstart 0, gets ox = 0 + 10 - 2 = 8.
        pen += glyph.advance;
        const int inkEnd = glyph.inkTop + glyph.inkRows;
        for (int y = std::max(glyph.inkTop, -oy); y < inkEnd && oy + y < box.height; ++y) {
            uint32_t* row = rowOf(oy + y);
            const uint8_t* cov = glyph.coverage.data() + static_cast<size_t>((y - glyph.inkTop) * glyph.alone.width);
            // Only the alpha byte changes: coverage 0x80 over 0x40 gives 0xc0.
            for (int x = std::max(0, -ox); x < glyph.alone.width && ox + x < box.width; ++x)
                if (cov[x]) row[ox + x] |= (a == 255 ? cov[x] : Scaled(cov[x], a)) << 24;
        }
    }
}

}  // namespace stylora::sdl
