#pragma once
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/PngFile.h"
#include "platform/Sprite.h"

namespace stylora {

class MainThreadQueue;

// Writes PNG files for the game (photos). In a window they are written on a
// thread of their own, so a frame never waits for the disk; headless, and in
// tests, at once, so a run is the same every time. Either way the answer
// comes through the main-thread queue, at the start of a later frame. Writes
// still queued when the writer goes are finished first.
class PngWriter {
public:
    struct Result {
        std::filesystem::path path;  // where it was written; empty when it was not
        std::string error;
    };
    using Done = std::function<void(const Result&)>;

    explicit PngWriter(MainThreadQueue& queue) : queue_(queue) {}
    ~PngWriter();

    void Write(Sprite picture, std::filesystem::path path, PngFileOptions options, Done done);
    void SetInBackground(bool background) { background_ = background; }

private:
    struct Job {
        Sprite picture;
        std::filesystem::path path;
        PngFileOptions options;
        Done done;
    };
    void Run(Job& job);
    void Work();

    MainThreadQueue& queue_;
    bool background_ = false;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace stylora
