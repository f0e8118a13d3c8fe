#pragma once
// Timed routines: coroutines owned by a behaviour that wait in game time or for the next frame.
//
//   Routine blink() {
//       while (true) { light->setEnabled(!light->enabled()); co_await seconds(0.5f); }
//   }
//   startRoutine(blink(), "blink");
//
// A routine runs up to its first wait when it is started, then resumes in the routine phase of the
// frame in which its wait has elapsed (never in the frame it started waiting). It stops when it
// returns, when stopped by name, or when its behaviour's object is deactivated or destroyed.
#include <coroutine>
#include <cstdint>
#include <utility>

namespace sky {

enum class RoutineWait { None, GameSeconds, RealSeconds, NextFrame };

class Routine {
  public:
    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        double until = 0;
        std::int64_t fromFrame = 0;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool valid() const { return bool(handle_); }
    /// Hands the coroutine over to the runner.
    Handle release() { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

struct WaitAwaiter {
    RoutineWait kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits `s` seconds of game time (frozen while the time scale is 0).
inline WaitAwaiter seconds(float s) {
    return {RoutineWait::GameSeconds, double(s)};
}
/// Waits `s` real seconds, whatever the time scale.
inline WaitAwaiter realSeconds(float s) {
    return {RoutineWait::RealSeconds, double(s)};
}
/// Waits until the routine phase of the next frame.
inline WaitAwaiter nextFrame() {
    return {RoutineWait::NextFrame, 0.0};
}

}  // namespace sky
