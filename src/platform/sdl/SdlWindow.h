#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

struct SDL_Surface;
struct SDL_Window;

namespace stylora::sdl {

// A rectangle of output pixels, origin top-left.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Pixels someone else keeps (a window's), drawn into where they lie: rows of
// `width` 32-bit pixels, `pitch` bytes apart, in SDL pixel format `format`.
struct PixelTarget {
    void* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;
    uint32_t format = 0;
};

// The game's window: portrait, resizable, the canvas letterboxed inside it.
// It shows frames drawn elsewhere (SdlRenderer), where it can straight into
// the window's own pixels (X's shared image), so a frame is held once and
// copied nowhere; and it maps the pointer back to canvas units.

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
    // The window's own pixels under the viewport, to draw frames into; none
    // when they are not 32-bit RGB (then Present copies the frame in). Good
    // until the next UpdateViewport.
    std::optional<PixelTarget> canvasPixels() const;
    // Call after the window changed size: takes the window's new pixels and
    // paints the bars around the viewport black.
    void UpdateViewport();
    // Shows the window's pixels; `frame` is copied into the viewport first
    // unless it was drawn there.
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
    SDL_Surface* pixels_ = nullptr;  // SDL's, valid until the window changes size
    int windowedW_ = 0, windowedH_ = 0;  // the window's size before it went fullscreen
    PixelRect viewport_{};
};

}  // namespace stylora::sdl
