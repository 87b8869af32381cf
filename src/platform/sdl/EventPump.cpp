#include "platform/sdl/EventPump.h"

#include <SDL2/SDL.h>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/sdl/Inspector.h"
#include "platform/sdl/SdlWindow.h"

namespace stylora::sdl {

// Clears the flag as it reports it, so several size changes between two calls count as one.
bool EventPump::TakeResized() {
    bool r = resized_;
    resized_ = false;
    return r;
}

void EventPump::Poll(bool wait) {
    SDL_Event e;
    if (wait && SDL_WaitEventTimeout(&e, 100)) SDL_PushEvent(&e);  // handled below with the rest
    SDL_PumpEvents();
    // Quitting and the window's own events first, however many clicks wait before them.
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) > 0) quit_ = true;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) > 0) Handle(e);
    if (quit_) return;
    // A storm of clicks is taken a frame's share at a time; the rest wait for the next frames.
    for (int handled = 0; handled < kEventsPerFrame && SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
         ++handled)
        Handle(e);
}

void EventPump::Handle(const SDL_Event& e) {
    Vec2 at;
    switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
                case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: resized_ = true; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (!engine_.appFocused()) engine_.SetAppFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (engine_.appFocused()) engine_.SetAppFocus(false);
                    break;
                default: break;
            }
            break;
        case SDL_KEYDOWN: {
            if (e.key.repeat) break;
            const SDL_Keycode key = e.key.keysym.sym;
            if (key == SDLK_F1 && inspector_) inspector_->Toggle();
            // Escape is the phone's back key: it closes the top popup, or asks to leave a stage.
            else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) engine_.input().Back();
            else if (key == SDLK_F11 || (key == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))) {
                window_.ToggleFullscreen();
                resized_ = true;  // not every window manager (or none) sends the size change back
            }
            break;
        }
        // Touches arrive as mouse events too (SDL's default), so one path serves both.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && window_.ToCanvas(e.button.x, e.button.y, at))
                engine_.input().PointerDown(at);
            break;
        case SDL_MOUSEMOTION:
            window_.ToCanvas(e.motion.x, e.motion.y, at);
            if (inspector_) inspector_->SetPointer(at);
            engine_.input().PointerMove(at);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                window_.ToCanvas(e.button.x, e.button.y, at);
                engine_.input().PointerUp(at);
            }
            break;
        default: break;
    }
}

}  // namespace stylora::sdl
