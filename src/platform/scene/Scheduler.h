#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/Component.h"

namespace redoubt {

/// A world's timed calls and routines. Game code reaches it through Component.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    TaskId AddCall(Component& owner, float delay, std::optional<float> period, std::function<void()> call);
    TaskId Start(Component& owner, Routine routine);

    void Cancel(TaskId id);
    void CancelCalls(const Component& owner);
    void StopRoutines(const Component& owner);
    bool IsPending(TaskId id) const;

    /// Runs the calls that are due, soonest first, and then resumes the routines whose wait is over.
    void RunDue();
    /// Frees the tasks that have ended. Never call it from inside one.
    void Sweep();

private:
    struct Task {
        TaskId Id{};
        Ref<Component> Owner;
        double DueAt = 0;
        bool HasEnded = false;

        std::function<void()> Call;
        std::optional<float> Period;

        std::optional<Routine> Steps;
        Routine::Progress Progress;
        long LastFrame = 0;

        bool IsLive() const { return !HasEnded && Owner; }
    };

    Task& Add(Component& owner);
    void RunDueCalls();
    void ResumeDueRoutines();
    void Resume(Task& task);

    const Clock& clock_;
    std::vector<std::unique_ptr<Task>> tasks_;
    unsigned long lastId_ = 0;
};

} // namespace redoubt
