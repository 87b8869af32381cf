#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace stylora {

// Outside services answer from any thread; their answers run here, on the
// main thread, at the start of the next frame.
class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Runs what was posted before the call; work posted meanwhile waits a frame.
    void Drain();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
};

}  // namespace stylora
