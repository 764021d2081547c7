#pragma once

#include <functional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/scene/Clock.h"
#include "platform/scene/Routine.h"

namespace redoubt {

class Object;
class Random;
class World;

/// Names a timed call or a routine so that it can be cancelled. The default names nothing.
enum class TaskId : unsigned long {};

/// A behaviour on an object, made by Object::Add. Its constructor only sets fields: the object is not known yet.
class Component : public Referable {
public:
    virtual ~Component() = default;

    /// Once, the first time the object is active, even if this component is disabled.
    virtual void OnCreate() {}
    /// Whenever IsRunning becomes true.
    virtual void OnEnable() {}
    /// Once, just before the first update.
    virtual void OnFirstFrame() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// After every Update, timed call, routine and animation of the frame.
    virtual void LateUpdate() {}
    /// Whenever IsRunning becomes false, which includes being destroyed.
    virtual void OnDisable() {}
    /// Once, if OnCreate ran. Everything that goes with this component still exists.
    virtual void OnDestroy() {}

    Object& Owner() const { return *owner_; }
    World& GetWorld() const;
    const Clock& Time() const;
    Random& Rng() const;
    /// One of the world's systems, such as physics. Defined in World.h; the deduced type makes it a compile error to
    /// forget that header.
    template <class T>
    auto& System() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and on an active object: it gets updates.
    bool IsRunning() const { return running_; }

    /// Calls after `delay` seconds of game time, never within this call. Timed calls go on while the object is
    /// switched off, and end with the component.
    TaskId CallAfter(float delay, std::function<void()> call);
    TaskId CallEvery(float firstDelay, float period, std::function<void()> call);
    void CancelCalls();

    /// Runs the routine at once up to its first wait. It ends when the object is switched off, and on an object that
    /// is off it does not start.
    TaskId StartRoutine(Routine routine);
    void StopRoutines();

    /// For a timed call or a routine.
    void Cancel(TaskId task);
    bool IsPending(TaskId task) const;

    /// The class's name, for error messages.
    std::string TypeName() const;

private:
    friend class Object;
    friend class World;

    /// Runs the life-cycle steps that bring this component in line with its object and its own switch.
    void Settle();
    void Retire();
    void Run(void (Component::*step)());

    Object* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool retired_ = false;
    bool hasRoutines_ = false;
};

} // namespace redoubt
