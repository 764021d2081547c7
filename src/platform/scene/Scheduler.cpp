/*
 * Keeps timed calls and coroutines in one task list, told apart by whether Steps is set. RunDue
 * runs the due calls, resumes the due routines, then frees what has ended. Cancelling, finishing
 * or losing the owner only makes a task no longer live; Sweep does the erasing, so a task stays in
 * place while it runs.
 */
#include "platform/scene/Scheduler.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace redoubt {
namespace {

/// Sixty steps of 1/60 s must make a second, however each was rounded.
constexpr double kSlack = 1e-5;

} // namespace

TaskId Scheduler::AddCall(Component& owner, float delay, std::optional<float> period, std::function<void()> call) {
    Task& task = Add(owner);
    task.DueAt = clock_.Exact + delay;
    task.Period = period;
    task.Call = std::move(call);
    return task.Id;
}

TaskId Scheduler::Start(Component& owner, Routine routine) {
    Task& task = Add(owner);
    task.Steps.emplace(std::move(routine));
    // The routine runs to its first wait before the id is returned.
    Resume(task);
    return task.Id;
}

void Scheduler::Cancel(TaskId id) {
    for (const auto& task : tasks_)
        if (task->Id == id) task->HasEnded = true;
}

void Scheduler::CancelCalls(const Component& owner) {
    for (const auto& task : tasks_)
        if (!task->Steps && task->Owner == &owner) task->HasEnded = true;
}

void Scheduler::StopRoutines(const Component& owner) {
    for (const auto& task : tasks_)
        if (task->Steps && task->Owner == &owner) task->HasEnded = true;
}

bool Scheduler::IsPending(TaskId id) const {
    return std::ranges::any_of(tasks_, [id](const auto& task) { return task->Id == id && task->IsLive(); });
}

void Scheduler::RunDue() {
    RunDueCalls();
    ResumeDueRoutines();
    Sweep();
}

void Scheduler::Sweep() {
    std::erase_if(tasks_, [](const auto& task) { return !task->IsLive(); });
}

Scheduler::Task& Scheduler::Add(Component& owner) {
    Task& task = *tasks_.emplace_back(std::make_unique<Task>());
    task.Id = TaskId{++lastId_};
    task.Owner = owner;
    return task;
}

void Scheduler::RunDueCalls() {
    // Due calls are gathered first because a call may add tasks; those wait for the next RunDue,
    // even with no delay.
    std::vector<Task*> due;
    for (const auto& task : tasks_)
        if (!task->Steps && task->DueAt <= clock_.Exact + kSlack) due.push_back(task.get());
    std::ranges::stable_sort(due, {}, &Task::DueAt);

    for (Task* task : due) {
        if (!task->IsLive()) continue;
        // Settled before the call, so a repeating call can cancel itself and one that throws stays
        // scheduled. Counting from the due time avoids drift: due at 1.0 with a period of 0.5 and
        // run at 1.02, it is next due at 1.5.
        task->HasEnded = !task->Period;
        task->DueAt += task->Period.value_or(0);
        try {
            task->Call();
        } catch (const std::exception& exception) {
            Log::ReportException("a timed call of " + task->Owner->TypeName(), exception);
        }
    }
}

void Scheduler::ResumeDueRoutines() {
    for (std::size_t i = 0; i < tasks_.size(); ++i) { // A routine may add tasks.
        Task& task = *tasks_[i];
        // NextFrame leaves a wait of 0, which is due at once, so LastFrame is what holds a routine
        // to one resume a frame, even one started earlier in the same frame.
        if (!task.Steps || !task.IsLive() || task.LastFrame == clock_.Frame) continue;
        if (task.DueAt <= (task.Progress.WaitsInRealTime ? clock_.RealExact : clock_.Exact) + kSlack) Resume(task);
    }
}

void Scheduler::Resume(Task& task) {
    task.LastFrame = clock_.Frame;
    try {
        if (!task.Steps || !task.Steps->Advance(task.Progress)) task.HasEnded = true;
    } catch (const std::exception& exception) {
        task.HasEnded = true;
        Log::ReportException("a routine of " + task.Owner->TypeName(), exception);
    }
    task.DueAt = (task.Progress.WaitsInRealTime ? clock_.RealExact : clock_.Exact) + task.Progress.WaitSeconds;
}

} // namespace redoubt
