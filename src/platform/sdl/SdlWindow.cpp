#include "platform/sdl/SdlWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string_view>

#include "platform/sdl/QuietStderr.h"
#include "platform/sdl/WindowPlace.h"

namespace stylora::sdl {

std::unique_ptr<SdlWindow> SdlWindow::Open(std::string& whyNot, const std::optional<PixelRect>& remembered) {
    {
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            whyNot = SDL_GetError();
            return nullptr;
        }
    }
    // Without a display SDL falls back to drivers that show nothing; unless
    // someone asked for one of them, that is no display at all.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        whyNot = "no X11 or Wayland display found";
        return nullptr;
    }
    // Every frame is drawn in software into the window's own pixels. SDL would
    // otherwise put an accelerated renderer behind them, which loads the GL
    // driver: on a machine without a GPU a shader compiler of some 60 MB, and
    // the frame held once more. The environment can still ask for one.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    std::unique_ptr<SdlWindow> w(new SdlWindow);
    const PixelRect at = OpeningPlace(remembered, UsableAreas(), kDefaultWidth / 4, kDefaultHeight / 4);
    // High-DPI: frames are drawn at the drawable's size (the renderer's output), not the window's points.
    w->window_ = SDL_CreateWindow("Stylora", at.x, at.y, at.w, at.h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    w->KeepFrameOnDisplay();
    SDL_SetWindowMinimumSize(w->window_, kDefaultWidth / 4, kDefaultHeight / 4);
    w->UpdateViewport();
    if (!w->pixels_) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    return w;
}

SdlWindow::~SdlWindow() {
    if (window_) SDL_DestroyWindow(window_);  // with its pixels
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::ToggleFullscreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (!full) SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Back to the size it had: without a window manager nothing else restores it.
    if (full && windowedW_ > 0) SDL_SetWindowSize(window_, windowedW_, windowedH_);
}

uint32_t SdlWindow::id() const { return SDL_GetWindowID(window_); }

std::vector<PixelRect> SdlWindow::UsableAreas() {
    std::vector<PixelRect> areas;
    const int displays = SDL_GetNumVideoDisplays();
    for (int i = 0; i < displays; ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) areas.push_back({r.x, r.y, r.w, r.h});
    }
    return areas;
}

PixelRect SdlWindow::place() const {
    PixelRect r;
    SDL_GetWindowPosition(window_, &r.x, &r.y);
    SDL_GetWindowSize(window_, &r.w, &r.h);
    return r;
}

bool SdlWindow::placeIsOwn() const {
    return (SDL_GetWindowFlags(window_) &
            (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) == 0;
}

void SdlWindow::KeepFrameOnDisplay() {
    WindowFrame frame;
    if (SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &usable) != 0) return;
    const PixelRect now = place(), kept = KeptOnDisplay(now, frame, {usable.x, usable.y, usable.w, usable.h});
    if (kept.x != now.x || kept.y != now.y) SDL_SetWindowPosition(window_, kept.x, kept.y);
}

void SdlWindow::UpdateViewport() {
    // After a resize SDL makes the window's pixels anew (and frees the old ones) here.
    pixels_ = SDL_GetWindowSurface(window_);
    const int ow = pixels_ ? std::max(pixels_->w, 1) : 1, oh = pixels_ ? std::max(pixels_->h, 1) : 1;
    // The largest 9:16 rectangle that fits, centred: bars at the sides or top and bottom.
    int w = ow, h = static_cast<int>(static_cast<long long>(ow) * 16 / 9);
    if (h > oh) h = oh, w = static_cast<int>(static_cast<long long>(oh) * 9 / 16);
    viewport_ = {(ow - w) / 2, (oh - h) / 2, std::max(w, 1), std::max(h, 1)};
    // The bars once; every frame covers the viewport.
    if (pixels_) SDL_FillRect(pixels_, nullptr, SDL_MapRGB(pixels_->format, 0, 0, 0));
}

std::optional<PixelTarget> SdlWindow::canvasPixels() const {
    if (!pixels_) return std::nullopt;
    // X's usual 24-bit visual is XRGB8888: the renderer draws it as ARGB8888 and never reads the unused byte.
    const uint32_t format = pixels_->format->format;
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return std::nullopt;
    auto* at = static_cast<uint8_t*>(pixels_->pixels) + static_cast<ptrdiff_t>(viewport_.y) * pixels_->pitch + viewport_.x * 4;
    return PixelTarget{at, viewport_.w, viewport_.h, pixels_->pitch, format};
}

void SdlWindow::Present(SDL_Surface* frame) {
    if (!pixels_) return;
    const auto own = canvasPixels();
    if (frame && (!own || frame->pixels != own->pixels)) {  // drawn apart: copied in, converted
        SDL_Rect dst{viewport_.x, viewport_.y, viewport_.w, viewport_.h};
        SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(frame, nullptr, pixels_, &dst);
    }
    // Fails while a resize is not taken yet (the pixels are SDL's old ones, still there): the next frame shows.
    SDL_UpdateWindowSurface(window_);
}

bool SdlWindow::ToCanvas(int x, int y, Vec2& out) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const int ow = pixels_ ? pixels_->w : ww, oh = pixels_ ? pixels_->h : wh;
    // Mouse coordinates are in window points; the viewport is in output pixels.
    float px = ww > 0 ? x * static_cast<float>(ow) / ww : x, py = wh > 0 ? y * static_cast<float>(oh) / wh : y;
    float u = (px - viewport_.x) / viewport_.w, v = (py - viewport_.y) / viewport_.h;
    out = {u * kCanvasWidth, (1 - v) * kCanvasHeight};
    return u >= 0 && u <= 1 && v >= 0 && v <= 1;
}

}  // namespace stylora::sdl
