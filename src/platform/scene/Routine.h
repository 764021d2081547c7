#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace redoubt {

/// Waits until the next frame.
struct NextFrame {};
/// Waits this long in game time, and at least until the next frame.
struct Seconds {
    float Duration;
};
/// Waits this long whatever the time scale.
struct RealSeconds {
    float Duration;
};

/// Work spread over frames: a coroutine that awaits NextFrame, Seconds, RealSeconds or another Routine.
/// It does nothing until a component starts it or a routine awaits it. Take parameters by value, and do not write
/// one as a capturing lambda: both would be gone at the first wait.
class [[nodiscard]] Routine {
public:
    /// Where a started routine stands. Nested routines share the outermost one's.
    struct Progress {
        std::coroutine_handle<> Innermost;
        float WaitSeconds = 0;
        bool WaitsInRealTime = false;
    };

    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// Hands control back to the routine that awaited the finished one.
    struct Return : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    };

    /// Runs a nested routine to its end, and rethrows what left it.
    struct Call : std::suspend_always {
        Handle Nested;
        Handle await_suspend(Handle caller) noexcept;
        void await_resume() const;
    };

    struct promise_type {
        Progress* Shared = nullptr;
        std::coroutine_handle<> Caller;
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) { return Wait(0, true); }
        std::suspend_always await_transform(Seconds wait) { return Wait(wait.Duration, false); }
        std::suspend_always await_transform(RealSeconds wait) { return Wait(wait.Duration, true); }
        Call await_transform(const Routine& nested) { return {{}, nested.handle_}; }

        std::suspend_always Wait(float seconds, bool inRealTime);
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs up to the next wait and says whether there is more to do. `progress` must be the same at every call.
    bool Advance(Progress& progress);

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

} // namespace redoubt
