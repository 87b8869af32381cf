#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace stylora::sdl {

// The game's window: portrait, resizable, the canvas letterboxed inside it.
// It only shows frames drawn elsewhere (SdlRenderer) and maps the pointer
// back to canvas units.
// A rectangle of output pixels, origin top-left.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

class SdlWindow {
public:
    static constexpr int kDefaultWidth = 540, kDefaultHeight = 960;
    // Null, with the reason, when there is no display. The window opens at
    // `remembered` (a client rectangle, screen pixels) when that still fits on
    // a display, else at 90 % of the first display's usable height, centred.
    static std::unique_ptr<SdlWindow> Open(std::string& whyNot, const std::optional<PixelRect>& remembered = std::nullopt);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // The letterboxed canvas in output pixels; frames should be drawn at its size.
    PixelRect viewport() const { return viewport_; }
    // Call after the window changed size.
    void UpdateViewport();
    void Present(SDL_Surface* frame);
    // Fills the screen, or goes back to the window; the canvas keeps its 9:16 shape either way.
    void ToggleFullscreen();
    // A window point (mouse coordinates) in canvas units; false outside the canvas.
    bool ToCanvas(int x, int y, Vec2& out) const;
    uint32_t id() const;
    // Where the client area is now, in screen pixels.
    PixelRect place() const;
    // False while minimised, maximised or full screen: then the place is not one to open at again.
    bool placeIsOwn() const;
    // Moves the window so that its frame, once the window manager has drawn
    // one, is on its display (title bar first). Done at opening and again
    // after the first frame, when the frame is usually known.
    void KeepFrameOnDisplay();
    // The usable area of every display (without panels and docks), the first display first.
    static std::vector<PixelRect> UsableAreas();

private:
    SdlWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureW_ = 0, textureH_ = 0;
    int windowedW_ = 0, windowedH_ = 0;  // the window's size before it went fullscreen
    PixelRect viewport_{};
};

}  // namespace stylora::sdl
