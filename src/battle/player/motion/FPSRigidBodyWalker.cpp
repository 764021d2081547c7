/*
 * Turns the move axes into velocity for the player's capsule and sets its stance. Update runs each
 * frame and takes the heading from the camera and the crouch from the input; FixedUpdate then does
 * the moving in physics steps: read the axes, ease the speed factors, take the stance, push the
 * body. Measure has to run before StandAt, which uses the heights that it computes. Other
 * components share its state: the head bob reads the axes and midPos, and Ironsights sets
 * zoomSpeed.
 */
#include "battle/player/motion/FPSRigidBodyWalker.h"

#include "battle/player/FPSPlayer.h"
#include "battle/player/PlayerAssets.h"
#include "battle/player/controls/InputControl.h"
#include "battle/player/motion/Ironsights.h"
#include "game/GameManager.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

/// Input below this is a resting finger.
constexpr float kLeastInput = 0.01f;
/// So fast that a wall stops the walk within one step.
constexpr float kBlockedLerpSpeed = 128;
/// Metres a second: how `speed` builds up, and how the capsule grows out of a crouch.
constexpr float kAcceleration = 16, kRiseSpeed = 4;
/// The squared speed that widens the reticle by one unit each step.
constexpr float kSquaredSpeedPerSpread = 30;
/// Keeps a body that was just placed from starting inside the ground.
constexpr float kClearance = 0.02f;

/// A speed factor moves by 1 a second, between its limit and 1.
void EaseFactor(float& factor, bool slowed, float limit, float dt) {
    // From 1 down to a limit of 0.6 takes 0.4 seconds, and as long back up.
    factor = MoveTowards(factor, slowed ? limit : 1, dt);
}

} // namespace

// With a playerHeightMod of 0 the capsule is 2.2 high standing and 1.375 crouched, and the eye is
// 0.924 and 0.462 above its middle. The radius comes from the height of 2 set first, giving 0.5,
// and no stance changes it.
void FPSRigidBodyWalker::Measure() {
    capsule->Height = 2 + playerHeightMod;
    capsule->Radius = capsule->Height * 0.25f;
    standingCapsuleheight = 2.2f + playerHeightMod;
    crouchingCapsuleHeight = standingCapsuleheight * crouchHeightPercentage * 1.25f;
    standingCamHeight = standingCapsuleheight * 0.42f;
    crouchingCamHeight = standingCamHeight * crouchHeightPercentage;
}

void FPSRigidBodyWalker::StandAt(Vec3 ground) {
    inputX = inputY = inputXSmoothed = inputYSmoothed = 0;
    moving = crouched = false;
    midPos = standingCamHeight;
    capsule->Height = standingCapsuleheight;
    RigidbodyComponent->Velocity = Vec3(0);
    // The object's position is the middle of the capsule, so a standing height of 2.2 puts it 1.12
    // above the ground.
    Owner().SetPosition(ground + kUp * (standingCapsuleheight / 2 + kClearance));
    PlaceHead();
}

void FPSRigidBodyWalker::Update() {
    const PlayerAssets& rig = *PlayerAssets::Me;
    // Yaw alone is taken over, so the capsule stays upright when the player looks up or down.
    Owner().SetRotation(Euler(0, YawOf(rig.CameraObj->Forward()), 0));
    crouched = rig.InputComponent->crouchHold;
    camDampSpeed = crouched ? 0.1f : 0.2f;
    // The axes are those left by the last physics step, after the wall check. Pushing straight
    // into a wall therefore counts as standing still, and the bob rests.
    moving = std::abs(inputX) > kLeastInput || std::abs(inputY) > kLeastInput;
}

void FPSRigidBodyWalker::FixedUpdate() {
    const PlayerAssets& rig = *PlayerAssets::Me;
    const float dt = Clock::kFixedStep;
    const Vec3 velocity = RigidbodyComponent->Velocity;
    // Walking at 4 metres a second adds about 0.53 each step. The whole velocity counts, so a fall
    // widens the reticle too.
    rig.IronsightsComponent->SpreadCrossHair(glm::dot(velocity, velocity) / kSquaredSpeedPerSpread);

    const bool dead = rig.FPSPlayerComponent->IsDead();
    if (dead)
        inputX = inputY = inputXSmoothed = inputYSmoothed = 0;
    else
        ReadInput(dt);
    // This runs for the dead as well: with the axes at 0, Push brakes the body to a halt instead
    // of letting it slide.
    EaseSpeeds(dt);
    TakeStance(dead, dt);
    Push();
}

bool FPSRigidBodyWalker::IsBlockedAhead() const {
    const float radius = capsule->Radius;
    const float capsuleCastDist = crouched ? radius + 0.01f : playerHeightMod * 0.2f + 0.4f;
    // Standing, the sweep's lower point is 0.33 under the middle while the feet are 1.1 under it,
    // so low ledges do not count as walls. Half the radius keeps the sweep from catching on walls
    // at the sides.
    const Vec3 sweepBase = Owner().Position() - kUp * (crouched ? 0 : 0.66f * radius);
    const Vec3 sweepHeight = Owner().Position() + kUp * (0.66f * capsule->Height - radius);
    const auto hit = System<Physics>().CapsuleCast(sweepBase, sweepHeight, radius / 2, Owner().Forward(),
                                                   capsuleCastDist, GameManager::Me->LayerWorldCollision);
    // Things with a body of their own do not block, so the player can walk against them and push.
    return hit && !hit->Shape->AttachedBody();
}

void FPSRigidBodyWalker::ReadInput(float dt) {
    const InputControl& input = *PlayerAssets::Me->InputComponent;
    const bool blocked = IsBlockedAhead();
    inputX = input.moveX;
    // A wall forbids just the way forward; stepping back and sideways stay possible.
    inputY = blocked ? std::min(input.moveY, 0.0f) : input.moveY;
    inputXSmoothed = Lerp(inputXSmoothed, inputX, dt * InputLerpSpeed);
    const float InputYLerpSpeed = blocked ? kBlockedLerpSpeed : InputLerpSpeed;
    inputYSmoothed = Lerp(inputYSmoothed, inputY, dt * InputYLerpSpeed);
}

void FPSRigidBodyWalker::EaseSpeeds(float dt) {
    // From rest, 4 metres a second are reached in a quarter of a second.
    speed = MoveTowards(speed, walkSpeed, kAcceleration * dt);
    EaseFactor(zoomSpeedAmt, zoomSpeed, zoomSpeedPercentage, dt);
    // TakeStance has not run yet, so midPos is still that of the last step.
    EaseFactor(crouchSpeedAmt, crouched || midPos < standingCamHeight, crouchSpeedPercentage, dt);
    EaseFactor(speedAmtY, inputY < -kLeastInput, backwardSpeedPercentage, dt);
    // Pure sideways steps are slowed here, and full diagonals in Push, so the two never apply
    // together.
    EaseFactor(speedAmtX, std::abs(inputX) > kLeastInput && std::abs(inputY) <= kLeastInput, strafeSpeedPercentage, dt);
}

// Death goes before crouching. midPos jumps to its new value and the camera eases after it, over
// camDampSpeed. The capsule shrinks at once but takes about 0.2 seconds to rise from 1.375 to 2.2.
void FPSRigidBodyWalker::TakeStance(bool dead, float dt) {
    const float before = capsule->Height;
    if (dead) {
        midPos = proneCamHeight;
        capsule->Height = crouchingCapsuleHeight / 1.15f;
    } else if (crouched) {
        midPos = crouchingCamHeight;
        capsule->Height = crouchingCapsuleHeight;
    } else {
        midPos = standingCamHeight;
        capsule->Height = MoveTowards(before, standingCapsuleheight, kRiseSpeed * dt);
    }
    // A capsule that grew into the ground would be thrown out of it.
    if (capsule->Height > before) Owner().SetPosition(Owner().Position() + kUp * (capsule->Height - before) / 2.0f);
    PlaceHead();
}

void FPSRigidBodyWalker::PlaceHead() {
    Head->SetLocalPosition(kUp * midPos);
}

void FPSRigidBodyWalker::Push() {
    // Both axes at 1 make a vector 1.414 long; the factor 0.7071 brings it back to 1, so diagonals
    // are no faster.
    const float limitStrafeSpeed = std::abs(inputX) > 0.5f && std::abs(inputY) > 0.5f ? diagonalStrafeAmt : 1;
    const float pace = speed * limitStrafeSpeed * speedAmtX * speedAmtY * crouchSpeedAmt * zoomSpeedAmt;
    const Vec3 moveDirection = Owner().Rotation() * Vec3(inputXSmoothed, 0, inputYSmoothed) * pace;
    Vec3& velocity = RigidbodyComponent->Velocity;
    // The vertical part is left out, so falling goes on undisturbed.
    const Vec3 velocityChange = Flat(moveDirection - velocity);
    // The limit holds for each axis and step. Turning from -4 to 4 metres a second first gives 1
    // and reaches 4 in the next step.
    velocity += glm::clamp(velocityChange, -MaxVelocityChange, MaxVelocityChange);
}

} // namespace redoubt
