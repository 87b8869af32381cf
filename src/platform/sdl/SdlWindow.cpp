#include "platform/sdl/SdlWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/sdl/QuietStderr.h"

namespace stylora::sdl {

std::unique_ptr<SdlWindow> SdlWindow::Open(std::string& whyNot) {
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
    // Every frame is drawn in software; the window only shows one finished
    // picture. An accelerated renderer (or one behind the window surface) would
    // load the GL driver for that, which on a machine without a GPU is a
    // shader compiler of some 60 MB. The environment can still ask for one.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    std::unique_ptr<SdlWindow> w(new SdlWindow);
    w->window_ = SDL_CreateWindow("Stylora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDefaultWidth, kDefaultHeight,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!w->window_) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, kDefaultWidth / 4, kDefaultHeight / 4);
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, 0);
    if (!w->renderer_) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    w->UpdateViewport();
    return w;
}

SdlWindow::~SdlWindow() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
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

void SdlWindow::UpdateViewport() {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    ow = std::max(ow, 1), oh = std::max(oh, 1);
    // The largest 9:16 rectangle that fits, centred: bars at the sides or top and bottom.
    int w = ow, h = static_cast<int>(static_cast<long long>(ow) * 16 / 9);
    if (h > oh) h = oh, w = static_cast<int>(static_cast<long long>(oh) * 9 / 16);
    viewport_ = {(ow - w) / 2, (oh - h) / 2, std::max(w, 1), std::max(h, 1)};
}

void SdlWindow::Present(SDL_Surface* frame) {
    if (!frame) return;
    if (!texture_ || textureW_ != frame->w || textureH_ != frame->h) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frame->w, frame->h);
        textureW_ = frame->w, textureH_ = frame->h;
    }
    if (!texture_) return;
    SDL_UpdateTexture(texture_, nullptr, frame->pixels, frame->pitch);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect dst{viewport_.x, viewport_.y, viewport_.w, viewport_.h};
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

bool SdlWindow::ToCanvas(int x, int y, Vec2& out) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // Mouse coordinates are in window points; the viewport is in output pixels.
    float px = ww > 0 ? x * static_cast<float>(ow) / ww : x, py = wh > 0 ? y * static_cast<float>(oh) / wh : y;
    float u = (px - viewport_.x) / viewport_.w, v = (py - viewport_.y) / viewport_.h;
    out = {u * kCanvasWidth, (1 - v) * kCanvasHeight};
    return u >= 0 && u <= 1 && v >= 0 && v <= 1;
}

}  // namespace stylora::sdl
