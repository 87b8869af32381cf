/*
 * Collects work under a mutex and runs it in posting order on the thread that calls Drain.
 */
#include "platform/MainThreadQueue.h"

#include "platform/Engine.h"

namespace stylora {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) return;
        // Swapping lets the work run without the lock, so a callback can Post without deadlock;
        // that work lands in pending_.
        running_.swap(pending_);
    }
    for (auto& work : running_) Engine::GuardFast("a service callback", work);
    running_.clear();
}

bool MainThreadQueue::empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

}  // namespace stylora
