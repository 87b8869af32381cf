#pragma once
#include <array>
#include <chrono>
#include <future>
#include <memory>
#include <string>

namespace stylora {
class Engine;
}

namespace stylora::sdl {
class EventPump;
class Inspector;
class SdlAudio;
class SdlRenderer;
class SdlWindow;
}  // namespace stylora::sdl

namespace stylora::app {

// How the window's frames went: when the first one showed (for start-up
// figures) and the longest after it (work, not the wait for the frame cap),
// with the game time it ended at, so the trace's screen records tell where it fell.
struct FrameStats {
    struct Frame {
        double seconds = 0, atGameSeconds = 0;
    };
    static constexpr size_t kWorstKept = 5;
    long long frames = 0;
    double firstFrameUnixSeconds = 0;
    // The longest frames, longest first, so that a bench can list where each fell.
    std::array<Frame, kWorstKept> worst{};
    size_t worstCount = 0;
    void Count(double seconds, double gameSeconds);
    Frame longest() const { return worst[0]; }
};

// Where a run's frames go: the game window (with sound, input and the
// inspector), or, headless, a canvas-sized surface drawn only when a
// screenshot or a pixel read asks for it.
class Frontend {
public:
    // Installs the generated art, then opens the window unless `headless`;
    // without a display it says so on stderr and runs headless. Without an
    // audio device it plays silently. Call before the first scene loads.
    static std::unique_ptr<Frontend> Start(Engine& engine, bool headless);
    ~Frontend();
    Frontend(const Frontend&) = delete;
    Frontend& operator=(const Frontend&) = delete;

    bool windowed() const { return window_ != nullptr; }
    // Windowed: handles waiting events; false once the window is closed.
    bool HandleEvents();
    bool minimised() const;
    // Windowed: real seconds since the last frame (at most 0.1 s).
    float FrameSeconds();
    // Windowed: shows the frame just drawn, then waits out the rest of the
    // frame time. The sound device is opened after the first frame, on a
    // thread of its own (probing a missing device takes a tenth of a second).
    void Present();
    const FrameStats& frameStats() const { return stats_; }
    // Windowed: keeps the window's place and size in the settings store, for
    // the next start (not while minimised, maximised or full screen).
    void RememberWindowPlace();
    // Writes a full-canvas (1080 x 1920) PNG of what shows now.
    bool Screenshot(const std::string& path, std::string& error);

private:
    using Clock = std::chrono::steady_clock;
    explicit Frontend(Engine& engine);
    // A `window` record: where the window opened, the canvas's size in drawn pixels and the displays' usable areas.
    void TraceWindowPlace();
    std::unique_ptr<sdl::SdlRenderer> WindowRenderer() const;
    // What the opening thread hands back (its members are made out of line,
    // where the device's type is known).
    struct OpenedAudio {
        OpenedAudio();
        OpenedAudio(OpenedAudio&&) noexcept;
        OpenedAudio& operator=(OpenedAudio&&) noexcept;
        ~OpenedAudio();
        std::unique_ptr<sdl::SdlAudio> audio;
        std::string whyNot;
    };
    void StartOpeningAudio();
    void TakeOpenedAudio();
    Engine& engine_;
    std::future<OpenedAudio> audioOpening_;
    std::unique_ptr<sdl::SdlWindow> window_;
    std::unique_ptr<sdl::SdlRenderer> renderer_;   // the window's, or the headless one
    std::unique_ptr<sdl::SdlRenderer> offscreen_;  // windowed screenshots at canvas size
    std::unique_ptr<sdl::Inspector> inspector_;
    std::unique_ptr<sdl::EventPump> events_;
    Clock::time_point lastFrame_{};
    FrameStats stats_;
};

}  // namespace stylora::app
