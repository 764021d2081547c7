/*
 * Walks a table of states on behalf of one component. Update enters the first row, then runs the
 * active state's frame steps and its wait; what steps or outside callers send queues in events_.
 * TakeEvents empties that queue against the active state's transitions, and Enter follows the
 * result from state to state until the entry steps lead no further.
 */
#include "platform/animation/StateMachine.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace redoubt {
namespace {

/// More states than this in one go means that the graph runs in a circle with no wait in it.
constexpr int kMostStatesAtOnce = 64;

} // namespace

StateMachine::StateMachine(std::span<const GraphState> graph, Component& subject) : graph_(graph), subject_(subject) {
    if (graph.empty()) throw std::invalid_argument("A decision graph needs a state");
    // Looking up the targets now makes a misspelt name fail on construction rather than in
    // mid-game.
    for (const GraphState& state : graph)
        for (const GraphState::Transition& transition : state.On) StateNamed(transition.To);
}

const GraphState& StateMachine::StateNamed(std::string_view name) const {
    const auto found = std::ranges::find(graph_, name, &GraphState::Name);
    if (found == graph_.end()) throw std::invalid_argument(fmt::format("The decision graph has no state \"{}\"", name));
    return *found;
}

void StateMachine::Restart() {
    active_ = nullptr;
    events_.clear();
}

float StateMachine::GetFloat(std::string_view name) const {
    const auto found = floats_.find(name);
    return found == floats_.end() ? 0 : found->second;
}

void StateMachine::SendEvent(std::string_view event) {
    if (!active_ || !IsRunning()) return;
    events_.emplace_back(event);
    // During a step the event only queues. Run takes it up once the step returns, so that Enter
    // does not nest inside a step.
    if (!isInStep_) Enter(TakeEvents());
}

void StateMachine::Update() {
    if (!active_) return Enter(&graph_.front());
    if (Time().Delta <= 0) return;
    if (const GraphState* next = Run(active_->EachFrame)) return Enter(next);
    if (!active_) return;

    timeInState_ += Time().Delta;
    // With a wait of 0.1 and 0.106 seconds spent, the overshoot is 0.006, which is where the next
    // state's clock starts.
    const float overshoot = timeInState_ - GetFloat(active_->WaitFor) - active_->Wait;
    if (overshoot < 0) return;
    // A state with no transition for this event stays active, and gets it again in later frames.
    events_.emplace_back(GraphState::kDone);
    if (const GraphState* next = TakeEvents()) {
        Enter(next);
        // Carried over, so that a rate of fire does not depend on the frame rate.
        timeInState_ = std::min(overshoot, Time().Delta);
    }
}

const GraphState* StateMachine::Run(const std::vector<GraphState::Step>& steps) {
    for (const GraphState::Step step : steps) {
        // An earlier step may have called Restart, which leaves no active state.
        if (!active_) break;
        isInStep_ = true;
        Log::Guard(active_->Name, [&] { step(subject_); });
        isInStep_ = false;
        if (const GraphState* next = TakeEvents()) return next;
    }
    return nullptr;
}

const GraphState* StateMachine::TakeEvents() {
    const auto events = std::exchange(events_, {});
    if (!active_) return nullptr;
    for (const std::string& event : events) {
        // Events are tried in the order they were sent, so the order of the transitions does not
        // decide between two events.
        const auto transition = std::ranges::find(active_->On, event, &GraphState::Transition::Event);
        if (transition != active_->On.end()) return &StateNamed(transition->To);
    }
    return nullptr;
}

void StateMachine::Enter(const GraphState* state) {
    for (int entered = 0; state; ++entered) {
        if (entered == kMostStatesAtOnce)
            throw std::logic_error(fmt::format("The decision graph runs in a circle through \"{}\"", state->Name));
        active_ = state;
        timeInState_ = 0;
        state = Run(state->Enter);
    }
}

} // namespace redoubt
