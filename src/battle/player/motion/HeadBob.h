#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace redoubt {

class Footsteps;

/// One wave in the rhythm of the walk. The view model sets speed and amount each frame, the amount in hundredths of
/// the frame's time.
class BobWave : public Component {
public:
    /// Radians a second at full input.
    float bobbingSpeed = 0;
    float bobbingAmount = 0;
    /// This frame's wave, -1..1, and the offset that it makes; both are 0 at rest.
    float waveslice = 0, translateChange = 0;

protected:
    /// True when a cycle ended.
    bool Advance();
    /// In metres.
    float Offset() const;

    /// How hard the player walks, 0..1.
    float totalAxes = 0;
    float dampVelocity = 0;

private:
    float timer = 0;
};

/// Lifts and tips the head once for each step, and lets it breathe at rest.
class VerticalBob final : public BobWave {
public:
    void Update() override;

    Ref<Footsteps> FootstepsComponent;
    float rollingAmount = 0, yawingAmount = 0, pitchingAmount = 0;

private:
    float timerRoll = 0;
    Vec3 dampVelocity2{0};
};

/// Sways the head from side to side.
class HorizontalBob final : public BobWave {
public:
    void Update() override;
};

} // namespace redoubt
