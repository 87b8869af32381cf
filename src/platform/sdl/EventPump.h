#pragma once

union SDL_Event;

namespace stylora {
class Engine;
}

namespace stylora::sdl {

class Inspector;
class SdlWindow;

// Turns the window's events into the game's: mouse and touch into pointer
// presses, drags and taps at canvas points; focus into the app-focus
// callback; F1 into the inspector; closing into quit.
class EventPump {
public:
    EventPump(Engine& engine, SdlWindow& window, Inspector* inspector)
        : engine_(engine), window_(window), inspector_(inspector) {}
    // At most this many events a frame; quitting and window events are never held back.
    static constexpr int kEventsPerFrame = 32;

    // Handles the waiting events, quitting first; with `wait`, first sleeps
    // until one comes (a minimised window).
    void Poll(bool wait = false);
    bool quit() const { return quit_; }
    bool minimised() const { return minimised_; }
    // True once after the window changed size.
    bool TakeResized();

private:
    void Handle(const SDL_Event& e);
    Engine& engine_;
    SdlWindow& window_;
    Inspector* inspector_;
    bool quit_ = false, minimised_ = false, resized_ = false;
};

}  // namespace stylora::sdl
