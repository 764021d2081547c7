#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace redoubt {

class AudioSource;
class Camera;
class HorizontalBob;
class VerticalBob;
class WeaponBehavior;

/// The view model: where the gun sits before the eye, how view and gun bob, and what aiming down the sights does to
/// the field of view, the look speed and the reticle.
class Ironsights final : public Component {
public:
    /// Back to the hip and the level's field of view, for a new strike.
    void Reset();
    /// Puts the gun below the view, from where it rises.
    void DropGun();
    /// The sights are up, or on their way up.
    bool IsAiming() const { return !zoomSfxState; }

    void SpreadCrossHair(float SpreadAmt);
    void SetDesCrossHairSpread(float SpreadAmt);
    void ShowHitBotCrosshair();
    void ShowHitShieldCrosshair();
    void ShowKillCrosshair();

    void Update() override;

    /// Vertical; each level sets its own.
    float defaultFov = 75;
    /// Draws the gun over the world, so that it never pokes into a wall.
    Ref<Camera> WeapCameraObj;
    float weaponCamFovDiff = 20;
    /// How the head bobs in each stance: metres, then degrees, then radians a second.
    float WalkHorizontalBobAmount = 0.11f, WalkVerticalBobAmount = 0.075f;
    float WalkBobPitchAmount = 0.0175f, WalkBobRollAmount = 0.01f, WalkBobYawAmount = 0.01f, WalkBobSpeed = 12;
    float CrouchHorizontalBobAmount = 0.11f, CrouchVerticalBobAmount = 0.075f;
    float CrouchBobPitchAmount = 0.025f, CrouchBobRollAmount = 0.055f, CrouchBobYawAmount = 0.055f, CrouchBobSpeed = 8;
    float ZoomHorizontalBobAmount = 0.016f, ZoomVerticalBobAmount = 0.0075f;
    float ZoomBobPitchAmount = 0.001f, ZoomBobRollAmount = 0.008f, ZoomBobYawAmount = 0.008f, ZoomBobSpeed = 8;
    /// Degrees of lean while strafing.
    float walkStrafeRoll = 1;
    AudioClip sightsUpSnd{"sights_up"}, sightsDownSnd{"sights_down"};
    Ref<AudioSource> aSource;
    Ref<VerticalBob> VerticalBob_;
    Ref<HorizontalBob> HorizontalBob_;

    Ref<WeaponBehavior> WeaponBehaviorComponent;
    bool reloading = false;
    /// Offsets of the gun in metres: down during a switch, and trailing a turn.
    float switchMove = 0, side = 0, raise_ = 0;
    /// The last shot's push on the camera.
    float zPosCam = 0;

private:
    struct Bob {
        float Horizontal, Vertical, Pitch, Roll, Yaw, Speed;
    };
    /// The gun's offset for the stance, and the divisor of its bob.
    struct Posture {
        float idleX = 0, idleY = 0;
        float sideMove = 0, bobMove = 0, sprintBob = 0;
    };

    void Smooth(float dt);
    void SetFieldOfView(float newFov);
    Posture CurrentPosture() const;
    Vec2 GunBob(const Posture& posture) const;
    bool CanAim() const;
    void SetAiming(bool aiming);
    Bob StanceBob() const;
    void DriveBob(const Bob& target, float dt);

    Vec3 nextPos{0}, newPos{0}, posVelocity_{0};
    float yDampSpeed = 0.18f, zDampSpeed = 0.1f;
    float nextFov = 75, FovSmoothSpeed = 0.15f, fovVelocity_ = 0;
    float zPosCamNext = 0;
    /// The bob of the moment: horizontal, vertical, pitch, roll and yaw.
    float GBamt = 0.075f, HBamt = 0.075f, HPamt = 0.1f, HRamt = 0.125f, HYamt = 0.125f;
    /// The frame time that the waves' amounts were last scaled by.
    float bobFrame_ = 1;
    /// The next sound is that of the sights going up.
    bool zoomSfxState = true;
};

} // namespace redoubt
