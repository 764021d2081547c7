/*
 * Passes control along a chain of nested coroutines. The shared Progress names the innermost, so
 * Advance resumes it directly, and carries its wait out to the caller of Advance. A finished
 * routine continues the one that awaited it within the same Advance.
 */
#include "platform/scene/Routine.h"

namespace redoubt {

std::coroutine_handle<> Routine::Return::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    // The outermost routine has no caller; the no-op handle makes resume() return to Advance.
    if (!promise.Caller) return std::noop_coroutine();
    return promise.Shared->Innermost = promise.Caller;
}

Routine::Handle Routine::Call::await_suspend(Handle caller) noexcept {
    promise_type& promise = Nested.promise();
    promise.Caller = caller;
    promise.Shared = caller.promise().Shared;
    promise.Shared->Innermost = Nested;
    return Nested;
}

void Routine::Call::await_resume() const {
    if (Nested.promise().Failure) std::rethrow_exception(Nested.promise().Failure);
}

std::suspend_always Routine::promise_type::Wait(float seconds, bool inRealTime) {
    Shared->WaitSeconds = seconds;
    Shared->WaitsInRealTime = inRealTime;
    return {};
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::Advance(Progress& progress) {
    promise_type& promise = handle_.promise();
    if (!promise.Shared) {
        promise.Shared = &progress;
        progress.Innermost = handle_;
    }
    progress.Innermost.resume();
    // A nested failure gets here only if no caller caught it when await_resume rethrew it.
    if (promise.Failure) std::rethrow_exception(promise.Failure);
    return !handle_.done();
}

} // namespace redoubt
