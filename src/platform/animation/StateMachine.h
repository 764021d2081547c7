#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace redoubt {

/// One row of a decision graph. A graph is a table of these, and starts in its first row.
struct GraphState {
    /// An operation of the machine's subject: write `Do<&Guard::LookAround>`.
    using Step = void (*)(Component&);

    /// The event that the machine sends itself when a state's wait is over.
    static constexpr std::string_view kDone = "Done";

    struct Transition {
        std::string_view Event, To;
    };

    std::string_view Name;
    /// Run in order on entering, until one of them sends an event that leaves the state.
    std::vector<Step> Enter;
    /// Run likewise in each later frame of the state.
    std::vector<Step> EachFrame;
    /// The state's wait is the float variable named by `WaitFor`, if any, plus `Wait` seconds, and at least one frame.
    std::string_view WaitFor;
    float Wait = 0;
    /// Other events are dropped. A state may lead to itself, which enters it again.
    std::vector<Transition> On;
};

template <auto Operation>
void Do(Component& subject) {
    [&]<class Subject>(void (Subject::*operation)()) { (static_cast<Subject&>(subject).*operation)(); }(Operation);
}

/// Walks a decision graph: it calls its subject's operations, and they answer with events.
class StateMachine final : public Component {
public:
    /// `graph` must outlive it. Throws std::invalid_argument when a transition leads to no state.
    StateMachine(std::span<const GraphState> graph, Component& subject);

    /// Leaves its state, and enters the first at its next update. So it does whenever it is enabled.
    void Restart();
    /// Takes effect at once, or when the step that sent it returns. Of one step's events the first that fits counts.
    void SendEvent(std::string_view event);
    /// Empty before the first update.
    std::string_view ActiveStateName() const { return active_ ? active_->Name : std::string_view(); }

    /// A variable that was never set is 0.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { floats_.insert_or_assign(std::string(name), value); }

    void OnEnable() override { Restart(); }
    void Update() override;

private:
    const GraphState& StateNamed(std::string_view name) const;
    /// Returns the state that the steps' events lead to, or null.
    const GraphState* Run(const std::vector<GraphState::Step>& steps);
    const GraphState* TakeEvents();
    void Enter(const GraphState* state);

    std::span<const GraphState> graph_;
    Component& subject_;
    const GraphState* active_ = nullptr;
    float timeInState_ = 0;
    bool isInStep_ = false;
    std::vector<std::string> events_;
    std::map<std::string, float, std::less<>> floats_;
};

} // namespace redoubt
