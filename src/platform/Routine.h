#pragma once
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <utility>

namespace stylora {

// What a suspended routine waits for. The scheduler checks the innermost
// routine's wait once per frame (end-of-frame waits at the end of the frame).
struct RoutineWait {
    enum class Kind { None, GameTime, RealTime, NextFrame, EndOfFrame, Until };
    Kind kind = Kind::None;
    double until = 0;           // game or real time at which to resume
    long long suspendedFrame = 0;
    std::function<bool()> predicate;
};

namespace detail {
// Routine frames come from free lists by size: a routine started in a steady
// frame (a scoring round's count-up) takes the memory of one that finished.
void* TakeRoutineFrame(std::size_t size);
void GiveRoutineFrame(void* frame, std::size_t size) noexcept;
}  // namespace detail

// A timed sequence: a coroutine that belongs to a component's object. Start it
// with Component::StartRoutine; it may co_await the waits below or another
// Routine (which then runs to its end first).
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> child;   // innermost first when resuming
        std::coroutine_handle<promise_type> parent;
        std::exception_ptr error;

        static void* operator new(std::size_t size) { return detail::TakeRoutineFrame(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { detail::GiveRoutineFrame(frame, size); }
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto parent = h.promise().parent;
                if (!parent) return std::noop_coroutine();
                parent.promise().child = {};
                return parent;
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    // Awaiting a routine runs it as a nested step of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        handle_.promise().parent = parent;
        parent.promise().child = handle_;
        parent.promise().wait = {};
        return handle_;
    }
    void await_resume() {
        if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
// Fills in the innermost promise's wait; the scheduler does the rest.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Seconds of game time (stands still while the time scale is 0).
detail::WaitAwaiter Wait(float seconds);
// Seconds of real time.
detail::WaitAwaiter WaitRealtime(float seconds);
detail::WaitAwaiter NextFrame();
detail::WaitAwaiter EndOfFrame();
// Checked once a frame, from the next frame on.
detail::WaitAwaiter Until(std::function<bool()> predicate);

}  // namespace stylora
