#pragma once
#include <optional>
#include <vector>

#include "platform/PrefKey.h"
#include "platform/sdl/SdlWindow.h"

namespace stylora {
class Prefs;
}

namespace stylora::sdl {

// The window's last place, kept in the settings store between runs.
inline constexpr IntKey kPlaceX{"WindowX"}, kPlaceY{"WindowY"}, kPlaceWidth{"WindowWidth"},
    kPlaceHeight{"WindowHeight"};

// The place the settings keep; none unless all four values are there.
std::optional<PixelRect> RememberedPlace(const Prefs& prefs);
// Keeps the place, writing only the values that changed. Throws PrefsError.
void RememberPlace(Prefs& prefs, const PixelRect& place);

// The frame a window manager draws around the window's client area (the
// title bar on top), in screen pixels.
struct WindowFrame {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// Before a window exists its frame is unknown; a common title bar's height
// keeps the guess on the safe side.
inline constexpr WindowFrame kGuessedFrame{32, 0, 0, 0};

// The first window: 90 % of the usable height at the canvas's 9:16, frame
// included, centred in the usable area (client rectangles, screen pixels).
PixelRect FirstWindowPlace(const PixelRect& usable, const WindowFrame& frame);

// True when the client rectangle and its frame lie wholly inside one of the
// displays' usable areas, and the window is no smaller than `least`.
bool FitsOnADisplay(const PixelRect& client, const WindowFrame& frame, const std::vector<PixelRect>& usable,
                    int leastWidth, int leastHeight);

// Where the window opens: the remembered place when it still fits on a
// display, else the first window's place on the first display.
PixelRect OpeningPlace(const std::optional<PixelRect>& remembered, const std::vector<PixelRect>& usable,
                       int leastWidth, int leastHeight);

// The client rectangle moved (not resized) the least so that its frame is
// inside `usable` where it can be: the title bar first.
PixelRect KeptOnDisplay(const PixelRect& client, const WindowFrame& frame, const PixelRect& usable);

}  // namespace stylora::sdl
