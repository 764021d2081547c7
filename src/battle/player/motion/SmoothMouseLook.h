#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace redoubt {

/// Turns the camera's parent by the look axes, and keeps it level.
class SmoothMouseLook final : public Component {
public:
    /// Ignores the player's looking for half a second, then swings the view level toward `targetPos`.
    void JustStartingTheBattle(Vec3 targetPos);
    /// Wraps within -360..360 first, keeping the sign.
    static float ClampAngle(float angle, float min, float max);

    void Update() override;

    /// Degrees for each unit of look input: as set, and as in use.
    float sensitivity = 4, sensitivityAmt = 4;
    float minimumX = -360, maximumX = 360, minimumY = -85, maximumY = 85;
    /// The yaw and the pitch that the view is heading for; positive pitch looks up.
    float rotationX = 0, rotationY = 0;
    /// The share of the remaining turn made in 1/60 s.
    float smoothSpeed = 0.35f;

private:
    float StartTime = -16;
    Vec3 TargetPos{0};
};

} // namespace redoubt
