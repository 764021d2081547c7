#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace redoubt {

/// Turns the holder of the guns with the view, and lets the gun trail a fast turn and rock with the walk.
class GunSway final : public Component {
public:
    void Update() override;

    float swayAmount = 1, rollSwayAmount = 1;
    /// Degrees for each metre of the head's sideways bob.
    float gunBobRoll = 10, gunBobYaw = -16;

private:
    /// The view's pitch and yaw a moment ago, and its yaw a little longer ago.
    Vec2 targetRotation2{0};
    float targetRotationRoll = 0;
    float dampVelocity1 = 0, dampVelocity2 = 0, dampVelocity6 = 0;
    float localRoll = 0;
};

} // namespace redoubt
