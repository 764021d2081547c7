/*
 * Carries the camera and the guns along with the player's body. Each frame a smoothed point
 * follows the body, the bob offsets are added to it, and the camera's parent and the gun holder
 * are both put there, so the two cannot drift apart. The camera's own rotation is handled last,
 * easing to level and taking on bob and strafe roll.
 */
#include "battle/player/PlayerAssets.h"

#include "battle/player/motion/FPSRigidBodyWalker.h"
#include "battle/player/motion/Ironsights.h"
#include "game/GameManager.h"
#include "platform/physics/Physics.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

/// The share a second by which the camera's own rotation returns to level.
constexpr float returnSpeed = 50;
/// Metres that the eye is pushed back for each unit of `Ironsights::zPosCam`.
constexpr float kKickTravel = 1.0f / 20;
constexpr float kLongestShot = 500;

} // namespace

void PlayerAssets::Initialize() {
    Me = this;
}

void PlayerAssets::PlaceAt(Vec3 ground) {
    FPSWalkerComponent->StandAt(ground);
    // Read after the walker has moved the body. Without this and the cleared velocity, the camera
    // would glide over from its former place.
    tempLerpPos = playerObj->Position();
    dampVel = bobAngles = Vec3(0);
    dampOriginX = 0;
    dampOriginY = FPSWalkerComponent->midPos;
    MoveEye();
}

Ray PlayerAssets::AimRay() const {
    return {Owner().Position(), Owner().Forward()};
}

std::optional<Hit> PlayerAssets::CastAim() const {
    return System<Physics>().Raycast(AimRay(), kLongestShot, GameManager::Me->LayerAutoTrigger);
}

void PlayerAssets::LateUpdate() {
    const float dt = Time().Delta;
    if (dt <= 0) return;

    // The smoothing time grows from 0 by one second per second, so the camera follows tightly at
    // first and trails fully after camSmoothSpeed seconds.
    lerpSpeedAmt = MoveTowards(lerpSpeedAmt, camSmoothSpeed, dt);
    const Vec3 targetPos = playerObj->Position() - playerObj->Forward() * IronsightsComponent->zPosCam * kKickTravel;
    tempLerpPos = SmoothDamp(tempLerpPos, targetPos, dampVel, lerpSpeedAmt, dt);
    MoveEye();

    // At 0.01 s the share is 0.5; from 0.02 s on it is 1, and the rotation is level again within
    // the frame.
    const float share = Clamp01(dt * returnSpeed);
    const float strafeRollAmt = FPSWalkerComponent->inputX * IronsightsComponent->walkStrafeRoll * share;
    const Vec3 angles = EulerAngles(Slerp(Owner().LocalRotation(), kNoRotation, share));
    Owner().SetLocalRotation(Euler(angles + Vec3(-bobAngles.x, bobAngles.y, -bobAngles.z - strafeRollAmt)));
}

void PlayerAssets::MoveEye() {
    const Vec3 eye = tempLerpPos + playerObj->Right() * dampOriginX + kUp * dampOriginY;
    CameraObj->SetPosition(eye);
    weaponObj->SetPosition(eye);
}

} // namespace redoubt
