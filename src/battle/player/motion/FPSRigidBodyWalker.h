#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace redoubt {

class CapsuleCollider;
class Rigidbody;

/// Walks the player's capsule by the move axes. Heights are from the capsule's middle, and gravity alone moves it
/// up or down.
class FPSRigidBodyWalker final : public Component {
public:
    /// Sizes the capsule and the stances from `playerHeightMod`.
    void Measure();
    /// Upright and still, with the feet on that point.
    void StandAt(Vec3 ground);

    void FixedUpdate() override;
    void Update() override;

    Ref<Rigidbody> RigidbodyComponent;
    Ref<CapsuleCollider> capsule;
    /// Kept at the height of the eye, for enemies to aim at.
    Ref<Object> Head;

    /// Metres a second.
    float walkSpeed = 4, MaxVelocityChange = 5;
    float InputLerpSpeed = 12;
    float backwardSpeedPercentage = 0.6f, crouchSpeedPercentage = 0.55f, strafeSpeedPercentage = 0.8f;
    float zoomSpeedPercentage = 0.6f, diagonalStrafeAmt = 0.7071f;
    float playerHeightMod = 0, crouchHeightPercentage = 0.5f;
    float standingCamHeight = 0, crouchingCamHeight = 0, proneCamHeight = -0.2f;

    /// The move axes, less what a wall ahead forbids.
    float inputX = 0, inputY = 0;
    bool moving = false, crouched = false;
    /// Slowed by aiming.
    bool zoomSpeed = false;
    /// The eye's height in this stance, and the seconds it takes to get there.
    float midPos = 0.9f, camDampSpeed = 0.2f;

private:
    bool IsBlockedAhead() const;
    void ReadInput(float dt);
    void EaseSpeeds(float dt);
    void TakeStance(bool dead, float dt);
    void PlaceHead();
    void Push();

    float standingCapsuleheight = 0, crouchingCapsuleHeight = 0;
    float inputXSmoothed = 0, inputYSmoothed = 0;
    float speed = 0;
    float speedAmtX = 1, speedAmtY = 1, crouchSpeedAmt = 1, zoomSpeedAmt = 1;
};

} // namespace redoubt
