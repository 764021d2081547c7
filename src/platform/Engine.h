#pragma once

#include "platform/scene/World.h"

namespace redoubt {

/// A world and the frame that drives it. The window's loop, the scripted player and the tests all step this.
/// A system takes part in the frame once something has used or installed it.
class Engine {
public:
    /// The frame time of every driver that is not tied to a display.
    static constexpr float kSteadyStep = 1.0f / 60;

    explicit Engine(std::uint64_t seed = 1) : world_(seed) {}

    World& GetWorld() { return world_; }

    /// One frame that took `realSeconds`.
    void Frame(float realSeconds = kSteadyStep);
    /// Steady frames for `seconds`.
    void Run(float seconds);

private:
    World world_;
};

} // namespace redoubt
