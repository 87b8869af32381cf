#pragma once
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/Math.h"
#include "platform/ui/Text.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace stylora::sdl {

// Lays out and paints texts (wrapping, alignment, rich-text colours, an
// outline) with a system font, keeping each painted text as a texture while
// it is in use, so an unchanged label costs nothing per frame.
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
    };

    explicit TextPainter(SDL_Renderer* renderer);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // False when no font could be found or opened (it says so once in the log).
    bool ready() const { return ready_; }
    Block Paint(std::string_view text, const Style& style);
    // Frees the texts that were not painted for a while.
    void EndFrame();

private:
    struct Entry {
        Block block;
        long long lastUsed = 0;
    };
    TTF_Font* Font(int pixelSize, bool bold, int outline);
    SDL_Surface* Layout(std::string_view text, const Style& style);

    SDL_Renderer* renderer_;
    bool ready_ = false;
    bool ttfStarted_ = false;
    std::string files_[2];  // regular, bold
    std::map<long long, TTF_Font*> fonts_;
    std::unordered_map<std::string, Entry> cache_;
    std::string key_;  // reused so that lookups do not allocate
    long long frame_ = 0;
};

}  // namespace stylora::sdl
