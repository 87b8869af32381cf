/*
 * Turns label texts into textures that the renderer can draw, and keeps them while they are in
 * use. Paint first looks for a finished texture, under the label that owns it and then in a cache
 * shared by text and style. On a miss, an owner's later texts go through Compose, which rebuilds
 * them from cached glyphs in one reusable texture; other texts, and those Compose declines, go
 * through Layout, which renders them with SDL_ttf into a texture of their own. Both paths must
 * break, measure and align lines alike, or a label would shift when it moves from one to the
 * other. EndFrame belongs after each frame's painting: it advances the frame count that ages
 * textures, loads queued glyphs ahead and frees what has gone unused.
 */
#include "platform/sdl/TextPainter.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Log.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/RichText.h"

namespace stylora::sdl {
namespace {

constexpr int kKeepFrames = 120;  // a text not painted for two seconds is freed
constexpr int kPairsPerFrame = 1000;  // of a font's 9 025 character pairs, measured ahead
constexpr int kGrowStep = 32;     // composed labels' surfaces grow in steps, so a count's new digit seldom regrows them

// For sizes of zero and up: with a step of 32, 33 becomes 64 while 32 stays 32.
int RoundUp(int v, int step) { return (v + step - 1) / step * step; }

// Clamped before scaling, since a channel outside 0 to 1 would wrap round in eight bits. 0.5 gives
// 127.5, rounded to 128.
SDL_Color ToSdl(Color c) {
    auto ch = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// Adds the value's raw bytes to a cache key, so T must be a plain value: a pointer or string
// inside it would be compared by address, not by content.
template <typename T>
void AppendBytes(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Stays 0 when SDL_ttf cannot measure the text, so such a piece takes no room on its line.
int TextWidth(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return w;
}

// A line as coloured segments, with the width it takes.
struct Line {
    std::vector<TextRun> segments;
    // Set at the end of BreakLines, once the line's text is final.
    int width = 0;
};

// Neighbours of one colour become a single string, so SDL_ttf measures and renders them together
// and keeps the kerning between them.
void AddToLine(Line& line, const std::string& text, Color color) {
    if (!line.segments.empty() && line.segments.back().color == color) line.segments.back().text += text;
    else line.segments.push_back({text, color});
}

// Greedy word wrap across the runs; '\n' always breaks.
std::vector<Line> BreakLines(const std::vector<TextRun>& runs, TTF_Font* font, int wrapWidth) {
    // Starts with one line, so an empty text still yields a line, of width 0.
    std::vector<Line> lines(1);
    int lineWidth = 0;
    for (const TextRun& run : runs) {
        // Counts bytes, not characters. Cutting only at spaces and newlines is still sound in
        // UTF-8, where neither byte occurs inside a longer character.
        size_t i = 0;
        while (i < run.text.size()) {
            char c = run.text[i];
            if (c == '\n') {
                // A forced break leaves the spaces before it in place, and they count in the
                // line's width; only a wrap trims them.
                lines.emplace_back();
                lineWidth = 0;
                ++i;
                continue;
            }
            // A token is a stretch of spaces or a word, and ends with its run at the latest. A
            // word coloured in two parts is therefore two tokens, and a wrap may fall between
            // them.
            size_t end = i;
            if (c == ' ') while (end < run.text.size() && run.text[end] == ' ') ++end;
            else while (end < run.text.size() && run.text[end] != ' ' && run.text[end] != '\n') ++end;
            std::string token = run.text.substr(i, end - i);
            i = end;
            int w = TextWidth(font, token);
            // With a wrap width of 100 and 80 already taken, a word of 30 makes 110 and moves to a
            // new line. Requiring lineWidth > 0 keeps a word wider than the limit on the line it
            // starts instead of leaving an empty line before it. A wrap width of 0 turns wrapping
            // off.
            if (c != ' ' && wrapWidth > 0 && lineWidth > 0 && lineWidth + w > wrapWidth) {
                Line& last = lines.back();  // a line does not end in spaces
                if (!last.segments.empty()) {
                    std::string& tail = last.segments.back().text;
                    while (!tail.empty() && tail.back() == ' ') tail.pop_back();
                }
                lines.emplace_back();
                lineWidth = 0;
            }
            if (c == ' ' && lineWidth == 0 && lines.size() > 1) continue;  // nor starts in them
            AddToLine(lines.back(), token, run.color);
            lineWidth += w;
        }
    }
    for (Line& line : lines) {
        // Measured afresh, because the running sum still counts trimmed spaces and misses the
        // kerning between tokens that were joined.
        line.width = 0;
        for (auto& s : line.segments) line.width += TextWidth(font, s.text);
    }
    return lines;
}

// Takes over `glyphs` and frees it after the copy, so a rendering call can be passed in directly;
// null, from a failed rendering, is skipped.
void CopyInto(SDL_Surface* glyphs, SDL_Surface* target, int x, int y, SDL_BlendMode mode) {
    if (!glyphs) return;
    SDL_SetSurfaceBlendMode(glyphs, mode);
    SDL_Rect at{x, y, glyphs->w, glyphs->h};
    SDL_BlitSurface(glyphs, nullptr, target, &at);
    SDL_FreeSurface(glyphs);
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer) : renderer_(renderer) {
    pieces_.reserve(32);
    lineStarts_.reserve(8);
    lineWidths_.reserve(8);
    if (TTF_Init() != 0) {  // counted: every painter starts and stops its own use
        Log::Error("text: cannot start SDL_ttf: {}", TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    // Asked once per run: a resized window makes a new painter.
    static const FontFiles found = LocateFonts();
    files_[0] = found.regular;
    // Without a bold file, bold texts use the regular one.
    files_[1] = found.bold.empty() ? found.regular : found.bold;
    // Opening one size proves that the file can really be loaded; the font stays in fonts_ for
    // later use.
    ready_ = !files_[0].empty() && Font(24, false, 0) != nullptr;
    if (!ready_) Log::Error("text: fontconfig found no usable font; texts will not be drawn");
}

// The renderer must still exist here, as destroying it would already have destroyed its textures.
// Fonts are closed before SDL_ttf is stopped, because they depend on it.
TextPainter::~TextPainter() {
    for (auto& [key, entry] : cache_) SDL_DestroyTexture(entry.block.texture);
    for (auto& [owner, label] : changing_) SDL_DestroyTexture(label.block.texture);
    SDL_FreeSurface(block_);
    SDL_FreeSurface(piece_);
    SDL_FreeSurface(blendedPiece_);
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextPainter::Font(int pixelSize, bool bold, int outline) {
    // Packs size, outline and weight into one number: 24 pixels, outline 2, bold gives 24 * 65536
    // + 4 + 1 = 1572869. The outline is a setting of the open font, so each outline width gets a
    // font of its own rather than switching a shared one.
    long long key = (static_cast<long long>(pixelSize) << 16) | (outline << 1) | (bold ? 1 : 0);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(files_[bold ? 1 : 0].c_str(), pixelSize);
    if (!font) {
        // A failure is not remembered: the next request for this font tries the file again.
        Log::Error("text: cannot open {}: {}", files_[bold ? 1 : 0], TTF_GetError());
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(font, outline);
    fonts_[key] = font;
    return font;
}

// The caller frees the surface. Null means no font, nothing with a width, or no memory for the
// pixels.
SDL_Surface* TextPainter::Layout(std::string_view text, const Style& style) {
    TTF_Font* font = Font(style.pixelSize, style.bold, 0);
    if (!font) return nullptr;
    const bool outlined = style.outline.a > 0;
    // The rim is a twelfth of the size, at least one pixel: 4 at size 48, 1 at size 10. The block
    // grows by this much on every side to hold it.
    const int pad = outlined ? std::max(1, style.pixelSize / 12) : 0;
    TTF_Font* rim = outlined ? Font(style.pixelSize, style.bold, pad) : nullptr;

    std::vector<Line> lines = BreakLines(ParseRichText(text, style.color, style.richText), font, style.wrapWidth);
    const int skip = TTF_FontLineSkip(font);
    int width = 0;
    for (auto& line : lines) width = std::max(width, line.width);
    // Happens, for example, when the text is only newlines.
    if (width == 0) return nullptr;
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width + 2 * pad, skip * static_cast<int>(lines.size()) + 2 * pad,
                                                        32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return nullptr;
    SDL_FillRect(block, nullptr, 0);
    for (size_t row = 0; row < lines.size(); ++row) {
        const Line& line = lines[row];
        int x = pad;
        // A line of 150 in a block of 200 starts 25 pixels further right when centred, 50 when
        // right-aligned.
        if (style.align == Text::Align::Center) x += (width - line.width) / 2;
        else if (style.align == Text::Align::Right) x += width - line.width;
        const int y = pad + static_cast<int>(row) * skip;
        for (const TextRun& segment : line.segments) {
            // Trimming at a wrap can leave a segment with no text.
            if (segment.text.empty()) continue;
            // Pieces of a line never overlap, so they are copied, not blended: the
            // surface starts transparent and blending would darken the glyph edges.
            if (rim) CopyInto(TTF_RenderUTF8_Blended(rim, segment.text.c_str(), ToSdl(style.outline)), block, x - pad, y - pad, SDL_BLENDMODE_NONE);
            // The fill goes over the rim just copied, so with a rim it has to blend or its clear
            // pixels would erase the rim. The rim's picture is larger by `pad` on each side, hence
            // its shifted position.
            CopyInto(TTF_RenderUTF8_Blended(font, segment.text.c_str(), ToSdl(segment.color)), block, x, y,
                     rim ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            // Advances by the fill's width, not the rim's, so segments stay where the line was
            // measured.
            x += TextWidth(font, segment.text);
        }
    }
    return block;
}

void TextPainter::QueueWarm(const Style& style) {
    QueueWarm(Font(style.pixelSize, style.bold, 0));
    // The outline width must follow the same formula as in Layout and Compose; otherwise glyphs
    // would be loaded for a font that neither uses.
    if (style.outline.a > 0) QueueWarm(Font(style.pixelSize, style.bold, std::max(1, style.pixelSize / 12)));
}

void TextPainter::QueueWarm(TTF_Font* font) {
    if (font && std::find(warming_.begin(), warming_.end(), font) == warming_.end()) warming_.push_back(font);
}

// Growing replaces the surface, so its old pixels and any pointer to it are lost. Neither side
// shrinks: a 200 x 60 surface asked for 210 x 40 becomes 224 x 64. After a failure `surface` is
// null.
bool TextPainter::Reserve(SDL_Surface*& surface, int w, int h) {
    if (surface && surface->w >= w && surface->h >= h) return true;
    const int grownW = RoundUp(std::max(w, surface ? surface->w : 0), kGrowStep);
    const int grownH = RoundUp(std::max(h, surface ? surface->h : 0), kGrowStep);
    SDL_FreeSurface(surface);
    surface = SDL_CreateRGBSurfaceWithFormat(0, grownW, grownH, 32, SDL_PIXELFORMAT_ARGB8888);
    return surface != nullptr;
}

// The same steps as Layout, each stretch painted from the glyph cache into a
// reused surface instead of by SDL_ttf, and the lines broken as BreakLines
// does into stretches of the runs rather than new strings.
bool TextPainter::Compose(std::string_view text, const Style& style, Changing& label, int roomHeight) {
    TTF_Font* font = Font(style.pixelSize, style.bold, 0);
    const bool outlined = style.outline.a > 0;
    const int pad = outlined ? std::max(1, style.pixelSize / 12) : 0;
    TTF_Font* rim = outlined ? Font(style.pixelSize, style.bold, pad) : nullptr;
    // Every false return sends Paint to Layout. Layout can still draw the fill when only the rim
    // font is missing; here both are required.
    if (!font || (outlined && !rim)) return false;

    std::span<const TextRun> runs = parser_.Parse(text, style.color, style.richText);
    auto piece = [&](const Piece& p) { return std::string_view(runs[p.run].text).substr(p.begin, p.end - p.begin); };
    // Pieces hold a run's index and byte offsets, and lineStarts_ the index of each line's first
    // piece. The single run "a b\nc" gives pieces 0 to 3 and 4 to 5, with line starts 0 and 1.
    pieces_.clear();
    lineStarts_.assign(1, 0);
    int lineWidth = 0;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& run = runs[r].text;
        for (size_t i = 0; i < run.size();) {
            const char c = run[i];
            if (c == '\n') {
                lineStarts_.push_back(pieces_.size());
                lineWidth = 0;
                ++i;
                continue;
            }
            size_t end = i;
            if (c == ' ') while (end < run.size() && run[end] == ' ') ++end;
            else while (end < run.size() && run[end] != ' ' && run[end] != '\n') ++end;
            const std::string_view token = std::string_view(run).substr(i, end - i);
            if (!glyphs_.Composable(font, token)) return false;
            const int w = glyphs_.Measure(font, token).width;
            const size_t begin = i;
            i = end;
            // Taken before a new line is started. It keeps the trimming below from touching a
            // piece of an earlier line, or reading an empty list.
            const bool lineHasPieces = pieces_.size() > lineStarts_.back();
            if (c != ' ' && style.wrapWidth > 0 && lineWidth > 0 && lineWidth + w > style.wrapWidth) {
                if (lineHasPieces) {  // a line does not end in spaces
                    Piece& last = pieces_.back();
                    while (last.end > last.begin && runs[last.run].text[last.end - 1] == ' ') --last.end;
                }
                lineStarts_.push_back(pieces_.size());
                lineWidth = 0;
            }
            if (c == ' ' && lineWidth == 0 && lineStarts_.size() > 1) continue;  // nor starts in them
            const bool sameColour = pieces_.size() > lineStarts_.back() && runs[pieces_.back().run].color == runs[r].color;
            // BreakLines would join these into one string, but a piece can only cover adjoining
            // bytes of one run. Drawing them apart could lose the kerning between them, so Layout
            // takes the text.
            if (sameColour && (pieces_.back().run != r || pieces_.back().end != begin)) return false;  // not one stretch
            if (sameColour) pieces_.back().end = end;
            else pieces_.push_back({r, begin, end});
            lineWidth += w;
        }
    }
    int width = 0;
    lineWidths_.clear();
    for (size_t line = 0; line < lineStarts_.size(); ++line) {
        const size_t last = line + 1 < lineStarts_.size() ? lineStarts_[line + 1] : pieces_.size();
        int lw = 0;
        for (size_t p = lineStarts_[line]; p < last; ++p) {
            const std::string_view stretch = piece(pieces_[p]);
            // Tokens were checked one by one; the joined stretch is checked again as it will be
            // painted, and in the rim's font as well.
            if (!glyphs_.Composable(font, stretch) || (rim && !glyphs_.Composable(rim, stretch))) return false;
            lw += glyphs_.Measure(font, stretch).width;
        }
        lineWidths_.push_back(lw);
        width = std::max(width, lw);
    }
    if (width == 0) return false;

    const int skip = TTF_FontLineSkip(font);
    const int w = width + 2 * pad, h = skip * static_cast<int>(lineStarts_.size()) + 2 * pad;
    // One clear pixel right and below, so that a turned label samples nothing old at its edge.
    // The surfaces are made as large as the label's box at once.
    const int roomW = std::max(w + 1, style.wrapWidth > 0 ? style.wrapWidth + 2 * pad + 1 : 0);
    const int roomH = std::max(h + 1, roomHeight + 2 * pad + 1);
    if (!Reserve(block_, roomW, roomH)) return false;
    // The previous label's clip is still set and would limit the clearing too.
    SDL_SetClipRect(block_, nullptr);
    const SDL_Rect cleared{0, 0, w + 1, h + 1}, used{0, 0, w, h};
    SDL_FillRect(block_, &cleared, 0);
    // Painting is held to the label itself, so the extra column and row just cleared stay
    // transparent.
    SDL_SetClipRect(block_, &used);
    auto copy = [&](TTF_Font* face, std::string_view stretch, Color color, int x, int y, SDL_BlendMode mode) {
        const GlyphCache::Box box = glyphs_.Measure(face, stretch);
        // One scratch surface per blend mode, so that drawing rim and fill in turn does not keep
        // changing a surface's mode.
        SDL_Surface*& surface = mode == SDL_BLENDMODE_NONE ? piece_ : blendedPiece_;
        // As wide as the box's lines and a line tall at once: a longer stretch later grows nothing.
        if (box.width == 0 || !Reserve(surface, std::max(box.width, roomW), std::max(box.height, skip + 2 * pad))) return;
        const SDL_Color c = ToSdl(color);
        glyphs_.Paint(face, stretch, c.r, c.g, c.b, c.a, surface);
        SDL_SetSurfaceBlendMode(surface, mode);  // unchanged after the first time
        // The scratch surface is usually larger than the stretch, so only the measured box is
        // copied.
        SDL_Rect from{0, 0, box.width, box.height}, at{x, y, box.width, box.height};
        SDL_BlitSurface(surface, &from, block_, &at);
    };
    for (size_t line = 0; line < lineStarts_.size(); ++line) {
        const size_t last = line + 1 < lineStarts_.size() ? lineStarts_[line + 1] : pieces_.size();
        int x = pad;
        if (style.align == Text::Align::Center) x += (width - lineWidths_[line]) / 2;
        else if (style.align == Text::Align::Right) x += width - lineWidths_[line];
        const int y = pad + static_cast<int>(line) * skip;
        for (size_t p = lineStarts_[line]; p < last; ++p) {
            const std::string_view stretch = piece(pieces_[p]);
            if (stretch.empty()) continue;
            const Color colour = runs[pieces_[p].run].color;
            if (rim) copy(rim, stretch, style.outline, x - pad, y - pad, SDL_BLENDMODE_NONE);
            copy(font, stretch, colour, x, y, rim ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            x += glyphs_.Measure(font, stretch).width;
        }
    }

    // The label keeps its texture while the text and its clear edge fit, so most changes only
    // replace pixels. Nothing in `label` is altered before this point: an earlier false return
    // leaves its last composed text valid under its old key.
    if (!label.block.texture || label.capacityW < w + 1 || label.capacityH < h + 1) {
        SDL_DestroyTexture(label.block.texture);
        label.capacityW = RoundUp(std::max(roomW, label.capacityW), kGrowStep);
        label.capacityH = RoundUp(std::max(roomH, label.capacityH), kGrowStep);
        label.block.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                                label.capacityW, label.capacityH);
        if (!label.block.texture) {
            label.capacityW = label.capacityH = 0;
            // The old key would otherwise still match, and Paint would hand out a block without a
            // texture.
            label.key.clear();
            return false;
        }
        SDL_SetTextureBlendMode(label.block.texture, SDL_BLENDMODE_BLEND);
    }
    // Uploads the clear edge too, but not the rest of the texture, which may still hold parts of a
    // longer, older text.
    SDL_UpdateTexture(label.block.texture, &cleared, block_->pixels, block_->pitch);
    label.block.width = w, label.block.height = h;
    // Drawing must stop at these coordinates: a label 100 wide in a texture of 128 ends at
    // 0.78125.
    label.block.u1 = static_cast<float>(w) / static_cast<float>(label.capacityW);
    label.block.v1 = static_cast<float>(h) / static_cast<float>(label.capacityH);
    return true;
}

// The painter owns the returned texture. Use the block in the frame it was painted: a later text
// for the same owner can overwrite its pixels, and EndFrame can free it. `owner` serves only as a
// lookup key and may be null; the text then uses just the shared cache.
TextPainter::Block TextPainter::Paint(std::string_view text, const Style& style, const void* owner, int roomHeight) {
    if (!ready_ || text.empty() || style.pixelSize < 4) return {};
    key_.clear();
    key_.append(text);
    // Fields are added one by one, so padding between them stays out of the key. Any further style
    // field that changes the pixels has to be added as well, or texts differing only in it would
    // share a texture. roomHeight is left out, since it affects only how large the surfaces are
    // made.
    AppendBytes(key_, style.pixelSize);
    AppendBytes(key_, style.bold);
    AppendBytes(key_, style.color);
    AppendBytes(key_, style.outline);
    AppendBytes(key_, style.richText);
    AppendBytes(key_, style.wrapWidth);
    AppendBytes(key_, style.align);
    auto changing = owner ? changing_.find(owner) : changing_.end();
    if (changing != changing_.end() && changing->second.key == key_) {
        changing->second.lastUsed = frame_;
        return changing->second.block;
    }
    if (changing != changing_.end()) changing->second.lastUsed = frame_;  // kept while its label is drawn
    // Labels with the same text and style share this texture, and a label that returns to an
    // earlier text can find it here again.
    if (auto it = cache_.find(key_); it != cache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.block;
    }
    if (owner) {
        // A label's first text is painted and kept whole; once it changes, it is composed.
        Changing& label = changing == changing_.end() ? changing_[owner] : changing->second;
        label.lastUsed = frame_;
        // A counter showing "9" is first painted by Layout into the shared cache. When it turns to
        // "10", the text is composed into the label's own texture, which "11" then reuses.
        if (label.painted && Compose(text, style, label, roomHeight)) {
            label.key = key_;
            return label.block;
        }
        if (!label.painted) {
            // From its first change on it is composed, with every glyph of its fonts at hand
            // by then: they are loaded over the next frames, not in the one that shows it.
            label.painted = true;
            // Room for longer texts, so that storing a later key seldom allocates.
            label.key.reserve(2 * key_.size());
            QueueWarm(style);
        }
    }
    Block block;
    if (SDL_Surface* surface = Layout(text, style)) {
        // Streaming, so the renderer can read its pixels when it draws the text scaled or turned.
        block.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
        if (block.texture) {
            SDL_UpdateTexture(block.texture, nullptr, surface->pixels, surface->pitch);
            SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_BLEND);
        }
        block.width = surface->w, block.height = surface->h;
        SDL_FreeSurface(surface);
    }
    // An empty block is stored too, so a text that could not be painted is not laid out again on
    // every frame.
    cache_.emplace(key_, Entry{block, frame_});
    return block;
}

void TextPainter::EndFrame() {
    int budget = kWarmGlyphsPerFrame;
    while (!warming_.empty() && budget > 0) {
        const long long before = glyphs_.glyphsLoaded();
        const bool done = glyphs_.WarmSome(warming_.front(), budget);
        // The budget counts glyphs really loaded, and what one font leaves over goes to the next
        // in the queue. The loop relies on each WarmSome call either loading something or
        // reporting its font done.
        budget -= static_cast<int>(glyphs_.glyphsLoaded() - before);
        if (done) warming_.erase(warming_.begin());
    }
    ++frame_;
    // About half a millisecond a frame, until every pair of the fonts in use is known.
    glyphs_.WarmPairs(kPairsPerFrame);
    // Sweeping every 60 frames means a text goes 121 to 180 frames after its last use: one last
    // painted at frame 10 survives the sweep at 120, aged 110, and is freed at 180.
    if (frame_ % 60 != 0) return;
    auto expire = [this](auto& textures) {
        for (auto it = textures.begin(); it != textures.end();) {
            if (frame_ - it->second.lastUsed > kKeepFrames) {
                SDL_DestroyTexture(it->second.block.texture);
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
    };
    expire(cache_);
    // Dropping an owner also forgets that it was painted before, so if it comes back, its next
    // text missing from the cache goes through Layout again.
    expire(changing_);
}

}  // namespace stylora::sdl
