/*
 * Drives a component's life cycle and passes its timed calls and routines to the world's
 * scheduler. Changes to the component's own switch, its object or its retirement all end in
 * `Settle`, which compares the wanted state with the flags and runs the steps that are due.
 */
#include "platform/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/core/Log.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"

namespace redoubt {

World& Component::GetWorld() const {
    return owner_->GetWorld();
}

const Clock& Component::Time() const {
    return GetWorld().Time;
}

Random& Component::Rng() const {
    return GetWorld().Rng;
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Settle();
}

TaskId Component::CallAfter(float delay, std::function<void()> call) {
    return GetWorld().scheduler_->AddCall(*this, delay, std::nullopt, std::move(call));
}

TaskId Component::CallEvery(float firstDelay, float period, std::function<void()> call) {
    return GetWorld().scheduler_->AddCall(*this, firstDelay, period, std::move(call));
}

void Component::CancelCalls() {
    GetWorld().scheduler_->CancelCalls(*this);
}

TaskId Component::StartRoutine(Routine routine) {
    if (!owner_->IsActive()) return {};
    // The flag is set first because the routine starts running inside `Start` and may switch its
    // own object off, which must find it to stop.
    hasRoutines_ = true;
    return GetWorld().scheduler_->Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    if (std::exchange(hasRoutines_, false)) GetWorld().scheduler_->StopRoutines(*this);
}

void Component::Cancel(TaskId task) {
    GetWorld().scheduler_->Cancel(task);
}

bool Component::IsPending(TaskId task) const {
    return GetWorld().scheduler_->IsPending(task);
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    // The demangled name is allocated with malloc, hence `std::free`. If demangling fails, the raw
    // name serves.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : mangled;
}

void Component::Settle() {
    if (!owner_->IsActive()) StopRoutines();
    if (!created_) {
        if (retired_ || !owner_->IsActive()) return;
        if (GetWorld().IsBuilding()) {
            GetWorld().unsettled_.emplace_back(this);
            return;
        }
        // Marked before the call, as `running_` is below: a callback may switch the component or
        // object and re-enter `Settle`, which must not repeat the step.
        created_ = true;
        Run(&Component::OnCreate);
    }
    // OnCreate may have thrown either switch, so they are read only now.
    const bool shouldRun = enabled_ && !retired_ && owner_->IsActive();
    if (shouldRun == running_) return;
    running_ = shouldRun;
    if (running_ && !started_) GetWorld().unstarted_.emplace_back(this);
    Run(running_ ? &Component::OnEnable : &Component::OnDisable);
}

// Retirement is final. A running component gets `OnDisable`; one never created gets no callback
// here.
void Component::Retire() {
    retired_ = true;
    Settle();
}

void Component::Run(void (Component::*step)()) {
    try {
        (this->*step)();
    } catch (const std::exception& exception) {
        Log::ReportException(TypeName() + " on \"" + owner_->Name() + '"', exception);
    }
}

} // namespace redoubt
