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
    /// How the head bobs in one stance: metres, degrees, and radians a second.
    struct Bob {
        float Horizontal, Vertical, Pitch, Roll, Yaw, Speed;
    };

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
    Bob WalkBob{0.11f, 0.075f, 0.0175f, 0.01f, 0.01f, 12};
    Bob CrouchBob{0.11f, 0.075f, 0.025f, 0.055f, 0.055f, 8};
    Bob ZoomBob{0.016f, 0.0075f, 0.001f, 0.008f, 0.008f, 8};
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
    /// The gun's offset for the stance, and the divisor of its bob.
    struct Posture {
        Vec2 Idle{0};
        float sideMove = 0, bobMove = 0, sprintBob = 0;
    };

    void Smooth(float dt);
    void SetFieldOfView(float newFov);
    Posture CurrentPosture() const;
    Vec2 GunBob(const Posture& posture) const;
    bool CanAim() const;
    void SetAiming(bool aiming);
    void TrackBob(const Bob& target, float dt);
    void DriveBob(float dt);

    Vec3 nextPos{0}, newPos{0}, posVelocity_{0};
    float yDampSpeed = 0.18f, zDampSpeed = 0.1f;
    float nextFov = 75, FovSmoothSpeed = 0.15f, fovVelocity_ = 0;
    float zPosCamNext = 0;
    Bob bob_{0.075f, 0.075f, 0.1f, 0.125f, 0.125f, 0};
    /// The frame time that the waves' amounts were last scaled by.
    float bobFrame_ = 1;
    /// The next sound is that of the sights going up.
    bool zoomSfxState = true;
};

} // namespace redoubt
