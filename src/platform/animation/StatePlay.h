#pragma once

#include <array>
#include <span>

#include "platform/animation/Controller.h"

namespace redoubt {

/// One visit to a state of a controller's layer.
class StatePlay {
public:
    explicit StatePlay(size_t state) : state_(state) {}

    size_t StateIndex() const { return state_; }
    /// How often the state's clip has been played, whichever way it runs.
    float Plays() const { return plays_; }

    /// Returns the root motion.
    Vec3 Advance(const Controller::State& state, std::span<const float> parameters, float dt);
    /// `state` may be the twin of this play's state in a layer that follows. `scratch` is room to work in.
    void LayOver(const Controller::State& state, Pose& pose, std::array<Pose, 2>& scratch) const;

private:
    Vec3 AdvanceGait(const Controller::State& state, Vec2 velocity, float dt);

    size_t state_;
    float plays_ = 0;
    /// For a gait: the plays of its standing clip, and the share of each of its clips.
    float standingPlays_ = 0;
    std::array<float, Controller::kGaitClips> shares_{1};
};

} // namespace redoubt
