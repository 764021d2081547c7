#include "platform/animation/StatePlay.h"

#include <algorithm>
#include <numeric>

namespace redoubt {
namespace {

/// Below this share of its natural rhythm a gait shortens its steps instead of slowing down further.
constexpr float kSlowestRhythm = 0.75f;

} // namespace

Vec3 StatePlay::Advance(const Controller::State& state, std::span<const float> parameters, float dt) {
    if (state.IsGait()) return AdvanceGait(state, Vec2(parameters[state.X], parameters[state.Y]) * state.Pace, dt);
    const Clip& clip = *state.Clips[0];
    const float before = plays_;
    plays_ += dt * std::abs(state.Speed) / clip.Length;
    const float played = clip.Loops ? plays_ - before : Clamp01(plays_) - Clamp01(before);
    return clip.Move * std::copysign(played, state.Speed);
}

/// Each direction needs so many cycles a second to cover its part of the velocity. Playing all of them at the sum of
/// those rates, each with its share of it, moves the planted foot back exactly as fast as the figure goes forward.
Vec3 StatePlay::AdvanceGait(const Controller::State& state, Vec2 velocity, float dt) {
    const std::array<float, Controller::kGaitClips> speeds{0, velocity.y, -velocity.y, -velocity.x, velocity.x};
    std::array<float, Controller::kGaitClips> rates{};
    for (size_t i = Controller::kForwards; i < rates.size(); ++i)
        rates[i] = std::max(speeds[i], 0.0f) / glm::length(state.Clips[i]->Move);
    const float needed = std::reduce(rates.begin(), rates.end());
    const float rate = std::max(needed, kSlowestRhythm / state.Clips[Controller::kForwards]->Length);
    rates[Controller::kStanding] = rate - needed;

    Vec3 move(0);
    for (size_t i = 0; i < rates.size(); ++i) {
        shares_[i] = rates[i] / rate;
        move += state.Clips[i]->Move * rates[i] * dt;
    }
    plays_ += rate * dt;
    standingPlays_ += dt / state.Clips[Controller::kStanding]->Length;
    return move;
}

void StatePlay::LayOver(const Controller::State& state, Pose& pose, std::array<Pose, 2>& scratch) const {
    if (!state.IsGait()) {
        if (state.Clips[0]) state.Clips[0]->LayOver(pose, state.Speed < 0 ? 1 - plays_ : plays_);
        return;
    }
    // One clip alone blends fully in, which would copy what it lays over a copy of `pose` back into it.
    const auto plays = [](float share) { return share > 0; };
    if (std::ranges::count_if(shares_, plays) == 1) {
        const size_t only = std::ranges::find_if(shares_, plays) - shares_.begin();
        if (state.Clips[only])
            state.Clips[only]->LayOver(pose, only == Controller::kStanding ? standingPlays_ : plays_);
        return;
    }
    auto& [below, single] = scratch;
    below = pose;
    float mixed = 0;
    for (size_t i = 0; i < shares_.size(); ++i) {
        if (shares_[i] <= 0) continue;
        single = below;
        if (state.Clips[i]) state.Clips[i]->LayOver(single, i == Controller::kStanding ? standingPlays_ : plays_);
        mixed += shares_[i];
        Blend(pose, single, shares_[i] / mixed);
    }
}

} // namespace redoubt
