/*
 * Compares the camera's angles with copies of them that lag behind, and makes the gun's lag from
 * the difference. The shift goes to Ironsights as side and raise_, which it adds to the gun's
 * place; the roll and the rock of the walk turn this object directly.
 */
#include "battle/player/motion/GunSway.h"

#include "battle/player/FPSPlayer.h"
#include "battle/player/PlayerAssets.h"
#include "battle/player/motion/Ironsights.h"
#include "battle/player/weapons/WeaponBehavior.h"
#include "platform/scene/Object.h"

namespace redoubt {
namespace {

struct Swing {
    /// The farthest that the gun trails, and how far it does for each degree a second, in metres.
    float swingAmt, swingSpeed;
    float rollSpeed;
};
// The shift reaches its limit at about 233 degrees a second from the hip and 250 when aimed.
// Aiming shifts the gun less but rolls it more.
constexpr Swing kHipSwing{0.035f, 0.00015f, 0.025f}, kAimedSwing{0.025f, 0.0001f, 0.075f};

constexpr float dampSpeed = 0.001f, kRollLagSeconds = 0.075f;
constexpr float kRollGain = -3, kRollRate = 5;

} // namespace

void GunSway::Update() {
    const float dt = Time().Delta;
    const PlayerAssets& rig = *PlayerAssets::Me;
    Ironsights& sights = *rig.IronsightsComponent;
    // The turn is divided by the frame's time, so a paused game must stop here.
    if (dt <= 0 || !sights.WeaponBehaviorComponent) return;

    const WeaponTuning& gun = sights.WeaponBehaviorComponent->Tuning;
    const bool zoomed = rig.FPSPlayerComponent->zoomed;
    const Swing& swing = zoomed ? kAimedSwing : kHipSwing;
    const float gunSway = zoomed ? gun.swayAmountZoomed : gun.swayAmountUnzoomed;
    const float swayVal = (zoomed ? swayAmount / 2 : swayAmount) * gunSway;

    const Vec3 targetRotation = EulerAngles(rig.CameraObj->LocalRotation());
    const auto trail = [&](float from, float to) {
        // From the hip, 2 degrees in a sixtieth of a second are 120 a second and shift the gun by
        // 0.018 metres, times swayVal. DeltaAngle takes the short way round, so passing 360 makes
        // no jump.
        return swayVal * Clamp(DeltaAngle(from, to) * swing.swingSpeed / dt, -swing.swingAmt, swing.swingAmt);
    };
    sights.side = -trail(targetRotation2.y, targetRotation.y);
    sights.raise_ = trail(targetRotation2.x, targetRotation.x);
    const float roll = DeltaAngle(targetRotationRoll, targetRotation.y) * swing.rollSpeed * rollSwayAmount * gunSway;
    localRoll = LerpAngle(localRoll, roll * kRollGain, dt * kRollRate);

    // The copies move on after the differences are taken; moved earlier, they would swallow most
    // of the turn.
    targetRotation2.x = SmoothDampAngle(targetRotation2.x, targetRotation.x, dampVelocity1, dampSpeed, dt);
    targetRotation2.y = SmoothDampAngle(targetRotation2.y, targetRotation.y, dampVelocity2, dampSpeed, dt);
    targetRotationRoll = SmoothDampAngle(targetRotationRoll, targetRotation.y, dampVelocity6, kRollLagSeconds, dt);

    const float cameraRoll = EulerAngles(rig.Owner().LocalRotation()).z;
    // A sideways bob of 0.02 metres turns the gun by -0.32 degrees of yaw and -0.2 of roll.
    Owner().SetLocalRotation(Euler(targetRotation.x, targetRotation.y + rig.dampOriginX * gunBobYaw,
                                   cameraRoll + localRoll - rig.dampOriginX * gunBobRoll));
}

} // namespace redoubt
