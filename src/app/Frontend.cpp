#include "app/Frontend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <iostream>
#include <thread>

#include "art/Art.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PngWriter.h"
#include "platform/Math.h"
#include "platform/Prefs.h"
#include "platform/Trace.h"
#include "platform/sdl/EventPump.h"
#include "platform/sdl/Inspector.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/WindowPlace.h"

namespace stylora::app {
namespace {
constexpr float kLongestFrame = 0.1f;  // a stall does not become a jump in game time
constexpr int kCanvasW = static_cast<int>(kCanvasWidth), kCanvasH = static_cast<int>(kCanvasHeight);

nlohmann::json PlaceRecord(const sdl::PixelRect& r) { return {{"x", r.x}, {"y", r.y}, {"w", r.w}, {"h", r.h}}; }
}  // namespace

std::unique_ptr<Frontend> Frontend::Start(Engine& engine, bool headless) {
    std::unique_ptr<Frontend> f(new Frontend(engine));
    art::InstallArt(engine);  // before any scene is built: builders look their sprites up
    if (!headless) {
        std::string why;
        f->window_ = sdl::SdlWindow::Open(why, sdl::RememberedPlace(engine.prefs()));
        if (!f->window_) std::cerr << "stylora: no display (" << why << "); running headless\n";
        else f->TraceWindowPlace();
    }
    try {
        if (f->window_) {
            f->renderer_ = f->WindowRenderer();
            f->inspector_ = std::make_unique<sdl::Inspector>(engine);
            f->renderer_->overlay = [inspector = f->inspector_.get()](sdl::SdlRenderer& r) { inspector->Paint(r); };
            f->events_ = std::make_unique<sdl::EventPump>(engine, *f->window_, f->inspector_.get());
            engine.pngWriter().SetInBackground(true);  // a player never waits for a photo to reach the disk
        } else {
            f->renderer_ = std::make_unique<sdl::SdlRenderer>(kCanvasW, kCanvasH, sdl::SdlRenderer::Mode::OnDemand);
        }
        engine.SetRenderer(f->renderer_.get());
    } catch (const std::exception& e) {
        std::cerr << "stylora: " << e.what() << "; nothing will be drawn\n";
        f->renderer_.reset();
    }
    f->lastFrame_ = Clock::now();
    return f;
}

// Drawing straight into the window's pixels where they are 32-bit RGB, else on a frame that Present copies in.
std::unique_ptr<sdl::SdlRenderer> Frontend::WindowRenderer() const {
    if (const auto pixels = window_->canvasPixels()) return std::make_unique<sdl::SdlRenderer>(*pixels);
    return std::make_unique<sdl::SdlRenderer>(window_->viewport().w, window_->viewport().h);
}

Frontend::OpenedAudio::OpenedAudio() = default;
Frontend::OpenedAudio::OpenedAudio(OpenedAudio&&) noexcept = default;
Frontend::OpenedAudio& Frontend::OpenedAudio::operator=(OpenedAudio&&) noexcept = default;
Frontend::OpenedAudio::~OpenedAudio() = default;

Frontend::Frontend(Engine& engine) : engine_(engine) {}

Frontend::~Frontend() {
    audioOpening_ = {};  // waits for a device still opening, and closes one never taken
    engine_.SetRenderer(nullptr);
    events_.reset();
    inspector_.reset();
    offscreen_.reset();
    renderer_.reset();
    const bool hadWindow = window_ != nullptr;
    window_.reset();
    if (hadWindow) SDL_Quit();  // also closes SDL's session-bus connection
}

bool Frontend::HandleEvents() {
    if (!events_) return true;
    events_->Poll(events_->minimised());
    // Minimised is the desktop's background: the game stops and the sound holds.
    if (events_->minimised() != engine_.appPaused()) engine_.SetAppPaused(events_->minimised());
    if (events_->TakeResized() && renderer_) {
        window_->UpdateViewport();
        if (const auto pixels = window_->canvasPixels()) renderer_->Retarget(*pixels);
        else renderer_->Resize(window_->viewport().w, window_->viewport().h);
    }
    return !events_->quit();
}

void Frontend::TraceWindowPlace() {
    const auto usable = sdl::SdlWindow::UsableAreas();
    nlohmann::json displays = nlohmann::json::array();
    for (const sdl::PixelRect& d : usable) displays.push_back(PlaceRecord(d));
    const auto view = window_->viewport();
    engine_.trace().Write("window", {{"place", PlaceRecord(window_->place())},
                                     {"canvas_pixels", {{"w", view.w}, {"h", view.h}}},
                                     {"usable", displays}});
}

void Frontend::RememberWindowPlace() {
    if (!window_ || !window_->placeIsOwn()) return;
    try {
        sdl::RememberPlace(engine_.prefs(), window_->place());
    } catch (const PrefsError& e) {
        Log::Warn("the window's place is not kept: {}", e.what());
    }
}

bool Frontend::minimised() const { return events_ && events_->minimised(); }

float Frontend::FrameSeconds() {
    const Clock::time_point now = Clock::now();
    float dt = std::min(kLongestFrame, std::chrono::duration<float>(now - lastFrame_).count());
    lastFrame_ = now;
    return dt;
}

void Frontend::Present() {
    if (!window_ || !renderer_) return;
    window_->Present(renderer_->surface());
    const Clock::time_point shown = Clock::now();
    stats_.Count(std::chrono::duration<double>(shown - lastFrame_).count(), engine_.time().time);
    if (stats_.frames == 1) {
        window_->KeepFrameOnDisplay();
        StartOpeningAudio();  // after the first frame, so the window shows at once
    }
    else TakeOpenedAudio();
    // Vsync paces the loop where the display has it; the target frame rate caps it everywhere.
    const int fps = std::max(1, engine_.time().targetFrameRate);
    const Clock::time_point due = lastFrame_ + std::chrono::nanoseconds(1'000'000'000 / fps);
    std::this_thread::sleep_until(due);
}

// Only this thread touches SDL's audio until the device is handed over, and
// the clips it is given are only read later, on the main thread.
void Frontend::StartOpeningAudio() {
    audioOpening_ = std::async(std::launch::async, [&clips = engine_.clips()] {
        OpenedAudio opened;
        opened.audio = sdl::SdlAudio::Open(clips, opened.whyNot);
        SDL_TLSCleanup();  // SDL's per-thread error text: a thread SDL did not start must free it itself
        return opened;
    });
}

void Frontend::TakeOpenedAudio() {
    if (!audioOpening_.valid() || audioOpening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    OpenedAudio opened = audioOpening_.get();
    if (opened.audio) engine_.SetAudio(std::move(opened.audio));
    else std::cerr << "stylora: no audio device (" << opened.whyNot << "); playing silently\n";
}

void FrameStats::Count(double seconds, double gameSeconds) {
    if (frames == 0) {
        firstFrameUnixSeconds = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    } else {  // the first frame builds the first scene: counted as start-up
        size_t at = worstCount;
        while (at > 0 && worst[at - 1].seconds < seconds) --at;
        if (at < worst.size()) {
            for (size_t i = std::min(worstCount, worst.size() - 1); i > at; --i) worst[i] = worst[i - 1];
            worst[at] = {seconds, gameSeconds};
            if (worstCount < worst.size()) ++worstCount;
        }
    }
    ++frames;
}

bool Frontend::Screenshot(const std::string& path, std::string& error) {
    if (!renderer_) {
        error = "nothing can be drawn in this run";
        return false;
    }
    sdl::SdlRenderer* target = renderer_.get();
    if (window_) {
        if (!offscreen_) offscreen_ = std::make_unique<sdl::SdlRenderer>(kCanvasW, kCanvasH, sdl::SdlRenderer::Mode::OnDemand);
        target = offscreen_.get();
    }
    target->Draw(engine_);
    return target->SavePng(path, error);
}

}  // namespace stylora::app
