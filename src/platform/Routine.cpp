/*
 * Supplies the memory for coroutine frames and the awaiters that tell a routine when to resume.
 * Frames are recycled through per-thread free lists, one per 64-byte size class, and fall back to
 * the global heap when a list is empty or the size is too large. The awaiters only record a wait
 * in the promise; resuming is left to the scheduler.
 */
#include "platform/Routine.h"

#include <array>
#include <new>

#include "platform/Engine.h"

namespace stylora {
namespace {

// Frames up to kClasses steps of kStep bytes are kept, a few of each size, per thread.
constexpr std::size_t kStep = 64, kClasses = 32;
constexpr int kKeptPerClass = 32;

// The link is written into the unused frame itself, so keeping a frame needs no extra memory.
struct FreeFrame {
    FreeFrame* next;
};

struct FreeFrames {
    std::array<FreeFrame*, kClasses> heads{};
    std::array<int, kClasses> counts{};
    bool closed = false;  // the thread is ending: frames go straight back
    ~FreeFrames() {
        closed = true;
        for (FreeFrame*& head : heads)
            while (FreeFrame* frame = head) {
                head = frame->next;
                ::operator delete(frame);
            }
    }
};
thread_local FreeFrames freeFrames;

// A sanitizer sees every frame made and freed.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepFrames = false;
#else
constexpr bool kKeepFrames = true;
#endif

// Sizes 1 to 64 give class 0, 65 gives 1 and 2048 gives 31; 2049 gives 32, which is past the last
// list.
std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kStep; }

}  // namespace

void* detail::TakeRoutineFrame(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (!kKeepFrames || c >= kClasses) return ::operator new(size);
    if (FreeFrame* frame = freeFrames.heads[c]) {
        freeFrames.heads[c] = frame->next;
        --freeFrames.counts[c];
        return frame;
    }
    // Rounded up to the full class size, so that a block first made for 65 bytes has 128 and can
    // later serve any frame of class 1.
    return ::operator new((c + 1) * kStep);
}

// The size must be the one passed to TakeRoutineFrame, because it alone picks the list.
void detail::GiveRoutineFrame(void* frame, std::size_t size) noexcept {
    const std::size_t c = ClassOf(size);
    if (!kKeepFrames || c >= kClasses || freeFrames.closed || freeFrames.counts[c] >= kKeptPerClass) {
        ::operator delete(frame);
        return;
    }
    freeFrames.heads[c] = new (frame) FreeFrame{freeFrames.heads[c]};
    ++freeFrames.counts[c];
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) {
    wait.suspendedFrame = Engine::Get().time().frameCount;
    h.promise().wait = std::move(wait);
}

detail::WaitAwaiter Wait(float seconds) {
    // The deadline is fixed when Wait is called, not when its result is awaited: at time 10,
    // Wait(2) ends at 12.
    return {{RoutineWait::Kind::GameTime, Engine::Get().time().time + seconds, 0, {}}};
}

detail::WaitAwaiter WaitRealtime(float seconds) {
    return {{RoutineWait::Kind::RealTime, Engine::Get().time().realtime + seconds, 0, {}}};
}

detail::WaitAwaiter NextFrame() { return {{RoutineWait::Kind::NextFrame, 0, 0, {}}}; }
detail::WaitAwaiter EndOfFrame() { return {{RoutineWait::Kind::EndOfFrame, 0, 0, {}}}; }

detail::WaitAwaiter Until(std::function<bool()> predicate) {
    return {{RoutineWait::Kind::Until, 0, 0, std::move(predicate)}};
}

}  // namespace stylora
