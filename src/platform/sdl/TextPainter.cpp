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

SDL_Color ToSdl(Color c) {
    auto ch = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

template <typename T>
void AppendBytes(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

int TextWidth(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return w;
}

// A line as coloured segments, with the width it takes.
struct Line {
    std::vector<TextRun> segments;
    int width = 0;
};

void AddToLine(Line& line, const std::string& text, Color color) {
    if (!line.segments.empty() && line.segments.back().color == color) line.segments.back().text += text;
    else line.segments.push_back({text, color});
}

// Greedy word wrap across the runs; '\n' always breaks.
std::vector<Line> BreakLines(const std::vector<TextRun>& runs, TTF_Font* font, int wrapWidth) {
    std::vector<Line> lines(1);
    int lineWidth = 0;
    for (const TextRun& run : runs) {
        size_t i = 0;
        while (i < run.text.size()) {
            char c = run.text[i];
            if (c == '\n') {
                lines.emplace_back();
                lineWidth = 0;
                ++i;
                continue;
            }
            size_t end = i;
            if (c == ' ') while (end < run.text.size() && run.text[end] == ' ') ++end;
            else while (end < run.text.size() && run.text[end] != ' ' && run.text[end] != '\n') ++end;
            std::string token = run.text.substr(i, end - i);
            i = end;
            int w = TextWidth(font, token);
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
        line.width = 0;
        for (auto& s : line.segments) line.width += TextWidth(font, s.text);
    }
    return lines;
}

void CopyInto(SDL_Surface* glyphs, SDL_Surface* target, int x, int y, SDL_BlendMode mode) {
    if (!glyphs) return;
    SDL_SetSurfaceBlendMode(glyphs, mode);
    SDL_Rect at{x, y, glyphs->w, glyphs->h};
    SDL_BlitSurface(glyphs, nullptr, target, &at);
    SDL_FreeSurface(glyphs);
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_Init() != 0) {  // counted: every painter starts and stops its own use
        Log::Error("text: cannot start SDL_ttf: {}", TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    // Asked once per run: a resized window makes a new painter.
    static const std::string regular = LocateFont(false), bold = LocateFont(true);
    files_[0] = regular;
    files_[1] = bold.empty() ? regular : bold;
    ready_ = !files_[0].empty() && Font(24, false, 0) != nullptr;
    if (!ready_) Log::Error("text: fontconfig found no usable font; texts will not be drawn");
}

TextPainter::~TextPainter() {
    for (auto& [key, entry] : cache_) SDL_DestroyTexture(entry.block.texture);
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextPainter::Font(int pixelSize, bool bold, int outline) {
    long long key = (static_cast<long long>(pixelSize) << 16) | (outline << 1) | (bold ? 1 : 0);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(files_[bold ? 1 : 0].c_str(), pixelSize);
    if (!font) {
        Log::Error("text: cannot open {}: {}", files_[bold ? 1 : 0], TTF_GetError());
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(font, outline);
    fonts_[key] = font;
    return font;
}

SDL_Surface* TextPainter::Layout(std::string_view text, const Style& style) {
    TTF_Font* font = Font(style.pixelSize, style.bold, 0);
    if (!font) return nullptr;
    const bool outlined = style.outline.a > 0;
    const int pad = outlined ? std::max(1, style.pixelSize / 12) : 0;
    TTF_Font* rim = outlined ? Font(style.pixelSize, style.bold, pad) : nullptr;

    std::vector<Line> lines = BreakLines(ParseRichText(text, style.color, style.richText), font, style.wrapWidth);
    const int skip = TTF_FontLineSkip(font);
    int width = 0;
    for (auto& line : lines) width = std::max(width, line.width);
    if (width == 0) return nullptr;
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width + 2 * pad, skip * static_cast<int>(lines.size()) + 2 * pad,
                                                        32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return nullptr;
    SDL_FillRect(block, nullptr, 0);
    for (size_t row = 0; row < lines.size(); ++row) {
        const Line& line = lines[row];
        int x = pad;
        if (style.align == Text::Align::Center) x += (width - line.width) / 2;
        else if (style.align == Text::Align::Right) x += width - line.width;
        const int y = pad + static_cast<int>(row) * skip;
        for (const TextRun& segment : line.segments) {
            if (segment.text.empty()) continue;
            // Pieces of a line never overlap, so they are copied, not blended: the
            // surface starts transparent and blending would darken the glyph edges.
            if (rim) CopyInto(TTF_RenderUTF8_Blended(rim, segment.text.c_str(), ToSdl(style.outline)), block, x - pad, y - pad, SDL_BLENDMODE_NONE);
            CopyInto(TTF_RenderUTF8_Blended(font, segment.text.c_str(), ToSdl(segment.color)), block, x, y,
                     rim ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            x += TextWidth(font, segment.text);
        }
    }
    return block;
}

TextPainter::Block TextPainter::Paint(std::string_view text, const Style& style) {
    if (!ready_ || text.empty() || style.pixelSize < 4) return {};
    key_.clear();
    key_.append(text);
    AppendBytes(key_, style.pixelSize);
    AppendBytes(key_, style.bold);
    AppendBytes(key_, style.color);
    AppendBytes(key_, style.outline);
    AppendBytes(key_, style.richText);
    AppendBytes(key_, style.wrapWidth);
    AppendBytes(key_, style.align);
    if (auto it = cache_.find(key_); it != cache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.block;
    }
    Block block;
    if (SDL_Surface* surface = Layout(text, style)) {
        block.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        if (block.texture) SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_BLEND);
        block.width = surface->w, block.height = surface->h;
        SDL_FreeSurface(surface);
    }
    cache_.emplace(key_, Entry{block, frame_});
    return block;
}

void TextPainter::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.block.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace stylora::sdl
