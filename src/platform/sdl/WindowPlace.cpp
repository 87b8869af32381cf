/*
 * Works out where the window goes, as client rectangles with the frame reckoned around them.
 * OpeningPlace keeps a remembered rectangle that passes FitsOnADisplay and otherwise falls back on
 * FirstWindowPlace, using the guessed frame for both. The functions share no state; a place
 * outlives the run only through Prefs.
 */
#include "platform/sdl/WindowPlace.h"

#include <algorithm>
#include <utility>

#include "platform/Prefs.h"

namespace stylora::sdl {

std::optional<PixelRect> RememberedPlace(const Prefs& prefs) {
    for (IntKey key : {kPlaceX, kPlaceY, kPlaceWidth, kPlaceHeight})
        if (!prefs.HasKey(key)) return std::nullopt;
    return PixelRect{prefs.GetInt(kPlaceX), prefs.GetInt(kPlaceY), prefs.GetInt(kPlaceWidth), prefs.GetInt(kPlaceHeight)};
}

void RememberPlace(Prefs& prefs, const PixelRect& place) {
    // A missing key is written even if GetInt happens to give the same number, because
    // RememberedPlace needs all four.
    for (const auto& [key, value] : {std::pair{kPlaceX, place.x}, std::pair{kPlaceY, place.y},
                                     std::pair{kPlaceWidth, place.w}, std::pair{kPlaceHeight, place.h}})
        if (!prefs.HasKey(key) || prefs.GetInt(key) != value) prefs.SetInt(key, value);
}

PixelRect FirstWindowPlace(const PixelRect& usable, const WindowFrame& frame) {
    const int frameW = frame.left + frame.right, frameH = frame.top + frame.bottom;
    // On a 1920 x 1040 area with a 32 pixel title bar, h is 936 and w 526, placed at x 697, y 68.
    // If the area were only 400 wide, w would become 400 and h 711.
    int h = std::min(usable.h * 9 / 10, usable.h - frameH);
    int w = h * 9 / 16;
    if (w > usable.w - frameW) w = usable.w - frameW, h = w * 16 / 9;
    w = std::max(w, 1), h = std::max(h, 1);
    return {usable.x + frame.left + (usable.w - w - frameW) / 2, usable.y + frame.top + (usable.h - h - frameH) / 2, w, h};
}

bool FitsOnADisplay(const PixelRect& client, const WindowFrame& frame, const std::vector<PixelRect>& usable,
                    int leastWidth, int leastHeight) {
    if (client.w < leastWidth || client.h < leastHeight) return false;
    const int x0 = client.x - frame.left, y0 = client.y - frame.top;
    const int x1 = client.x + client.w + frame.right, y1 = client.y + client.h + frame.bottom;
    // Touching edges count as inside, but a window straddling two displays fails, as does an empty
    // list.
    return std::any_of(usable.begin(), usable.end(), [&](const PixelRect& d) {
        return x0 >= d.x && y0 >= d.y && x1 <= d.x + d.w && y1 <= d.y + d.h;
    });
}

PixelRect OpeningPlace(const std::optional<PixelRect>& remembered, const std::vector<PixelRect>& usable,
                       int leastWidth, int leastHeight) {
    if (remembered && FitsOnADisplay(*remembered, kGuessedFrame, usable, leastWidth, leastHeight)) return *remembered;
    // With no display known, the default size is enlarged by 10/9 to offset the nine tenths
    // FirstWindowPlace takes.
    return FirstWindowPlace(usable.empty() ? PixelRect{0, 0, SdlWindow::kDefaultWidth * 10 / 9, SdlWindow::kDefaultHeight * 10 / 9}
                                           : usable.front(),
                            kGuessedFrame);
}

PixelRect KeptOnDisplay(const PixelRect& client, const WindowFrame& frame, const PixelRect& usable) {
    PixelRect r = client;
    // The right and bottom edges first, so that the left and top (the title bar) win when it is too big.
    r.x = std::min(r.x, usable.x + usable.w - r.w - frame.right);
    r.y = std::min(r.y, usable.y + usable.h - r.h - frame.bottom);
    // A 1200 wide client in a 1000 wide area at 0, without side frames, was pulled to -200 above
    // and returns to 0 here, overflowing on the right.
    r.x = std::max(r.x, usable.x + frame.left);
    r.y = std::max(r.y, usable.y + frame.top);
    return r;
}

}  // namespace stylora::sdl
