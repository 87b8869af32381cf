/*
 * Hands each picture to WritePngFile, either on the calling thread or on a single worker that the
 * first background write starts, and posts the result to the main-thread queue. The worker shares
 * jobs_ and stop_ with callers under mutex_ and writes jobs one at a time, in the order queued.
 */
#include "platform/PngWriter.h"

#include "platform/MainThreadQueue.h"

namespace stylora {

PngWriter::~PngWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void PngWriter::Write(Sprite picture, std::filesystem::path path, PngFileOptions options, Done done) {
    Job job{std::move(picture), std::move(path), options, std::move(done)};
    if (!background_) return Run(job);
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
    }
    wake_.notify_one();
}

void PngWriter::Run(Job& job) {
    Result result;
    try {
        result.path = WritePngFile(job.picture, job.path, job.options, result.error);
    } catch (const std::exception& e) {  // out of memory: the photo is lost, never the game
        result.error = "cannot write " + job.path.string() + ": " + e.what();
    }
    queue_.Post([done = std::move(job.done), result = std::move(result)] { done(result); });
}

void PngWriter::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            // The condition is tested before sleeping, so a notify sent while the worker was busy
            // writing is not lost.
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // stopping, with everything written
            // Moved out so the lock is free during the slow write and Write can keep queueing.
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        Run(job);
    }
}

}  // namespace stylora
