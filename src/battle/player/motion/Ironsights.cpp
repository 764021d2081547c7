#include "battle/player/motion/Ironsights.h"

#include "battle/hud/GUICrossHair.h"
#include "battle/player/FPSPlayer.h"
#include "battle/player/PlayerAssets.h"
#include "battle/player/motion/FPSRigidBodyWalker.h"
#include "battle/player/motion/HeadBob.h"
#include "battle/player/motion/SmoothMouseLook.h"
#include "battle/player/weapons/PlayerWeapons.h"
#include "battle/player/weapons/WeaponBehavior.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"

namespace redoubt {
namespace {

/// How long a shot pushes the camera, and the share a second by which the camera gives way.
constexpr float kKickSeconds = 0.1f, kKickRate = 15;
/// Metres below its place from which a drawn gun rises.
constexpr float kDrawDrop = 0.3f;
/// The gun trails a turn less while it is aimed.
constexpr float kAimedSwayDivisor = 1.5f;
/// The head bob is divided by these to give the gun's.
constexpr float kWalkingBobDivisor = 216, kSteadyBobDivisor = 96;
/// By how much a second the bob's distances and angles follow a change of stance.
constexpr float kBobDistanceRate = 0.5f, kBobAngleRate = 0.75f;

GUICrossHair* Reticle() {
    return PlayerAssets::Me->CrossHairControler.Get();
}

} // namespace

void Ironsights::Reset() {
    reloading = false;
    zoomSfxState = true;
    switchMove = side = raise_ = zPosCam = zPosCamNext = fovVelocity_ = 0;
    nextFov = defaultFov;
    SetFieldOfView(defaultFov);
}

void Ironsights::DropGun() {
    newPos = WeaponBehaviorComponent->UnzoomPosition - kUp * kDrawDrop;
    nextPos = WeaponBehaviorComponent->UnzoomPosition;
    posVelocity_ = Vec3(0);
    switchMove = 0;
    WeaponBehaviorComponent->Owner().SetLocalPosition(newPos);
}

void Ironsights::SpreadCrossHair(float SpreadAmt) {
    if (Reticle()) Reticle()->ReticleDistance += SpreadAmt;
}

void Ironsights::SetDesCrossHairSpread(float SpreadAmt) {
    if (Reticle()) Reticle()->DesReticleDist = SpreadAmt;
}

void Ironsights::ShowHitBotCrosshair() {
    if (Reticle()) Reticle()->HitCrossHairAlpha = 1;
}

void Ironsights::ShowHitShieldCrosshair() {
    ShowHitBotCrosshair();
}

void Ironsights::ShowKillCrosshair() {
    if (Reticle()) Reticle()->KillCrossHairAlpha = 1;
}

void Ironsights::Update() {
    const float dt = Time().Delta;
    if (dt <= 0 || !WeaponBehaviorComponent) return;
    WeaponBehavior& weapon = *WeaponBehaviorComponent;
    const WeaponTuning& gun = weapon.Tuning;
    Smooth(dt);

    const bool aiming = CanAim();
    const float sinceShot = Time().Now - weapon.shootStartTime;
    const float kickMultiplayer = aiming ? gun.CameraKickZoom : gun.CameraKickUnZoom;
    zPosCamNext = sinceShot < kKickSeconds ? kickMultiplayer : 0;
    const float kick = gun.KickCurve.Evaluate(sinceShot) * kickMultiplayer / gun.CameraKickUnZoom;
    weapon.Owner().SetLocalPosition(newPos - kForward * kick);

    SetAiming(aiming);
    const Posture posture = CurrentPosture();
    const Vec2 sway = Vec2(side, raise_) / (aiming ? kAimedSwayDivisor : 1);
    const Vec2 offset = posture.Idle + sway + GunBob(posture) + Vec2(posture.sideMove, posture.bobMove + switchMove);
    nextPos = (aiming ? weapon.ZoomPosition : weapon.UnzoomPosition) + Vec3(offset, 0);
    weapon.gunAnglesTarget = aiming ? Vec3(0) : gun.HipAngles;

    TrackBob(aiming ? ZoomBob : PlayerAssets::Me->FPSWalkerComponent->crouched ? CrouchBob : WalkBob, dt);
    DriveBob(dt);
}

void Ironsights::Smooth(float dt) {
    for (int axis = 0; axis < 3; ++axis)
        newPos[axis] =
            SmoothDamp(newPos[axis], nextPos[axis], posVelocity_[axis], axis < 2 ? yDampSpeed : zDampSpeed, dt);
    zPosCam = Lerp(zPosCam, zPosCamNext, dt * kKickRate);
    SetFieldOfView(SmoothDamp(PlayerAssets::Me->FPSCamera->FieldOfView, nextFov, fovVelocity_, FovSmoothSpeed, dt));
}

void Ironsights::SetFieldOfView(float newFov) {
    PlayerAssets::Me->FPSCamera->FieldOfView = newFov;
    if (WeapCameraObj) WeapCameraObj->FieldOfView = newFov - weaponCamFovDiff;
}

bool Ironsights::CanAim() const {
    const PlayerAssets& rig = *PlayerAssets::Me;
    return rig.FPSPlayerComponent->zoomed && !rig.FPSPlayerComponent->IsDead() && !reloading &&
           Time().Now > rig.WeaponsComponent->switchTime + WeaponBehaviorComponent->Tuning.readyTime;
}

void Ironsights::SetAiming(bool aiming) {
    const PlayerAssets& rig = *PlayerAssets::Me;
    const WeaponTuning& gun = WeaponBehaviorComponent->Tuning;
    nextFov = aiming ? gun.zoomFOV : defaultFov;
    FovSmoothSpeed = aiming ? 0.09f : 0.18f;
    yDampSpeed = aiming ? 0.09f : rig.WeaponsComponent->switching ? 0.2f : 0.18f;
    zDampSpeed = aiming ? 0.15f : 0.1f;
    rig.FPSWalkerComponent->zoomSpeed = aiming;
    rig.MouseLookComponent->sensitivityAmt = rig.MouseLookComponent->sensitivity * (aiming ? gun.zoomSensitivity : 1);
    if (Reticle()) Reticle()->DesMainCrossHairAlpha = aiming ? 0 : 1;

    if (aiming == IsAiming()) return;
    zoomSfxState = !aiming;
    aSource->Pitch = Time().Scale;
    aSource->PlayOneShot(aiming ? sightsUpSnd : sightsDownSnd);
}

Ironsights::Posture Ironsights::CurrentPosture() const {
    const FPSRigidBodyWalker& walker = *PlayerAssets::Me->FPSWalkerComponent;
    Posture posture;
    posture.sprintBob = walker.moving && !IsAiming() ? kWalkingBobDivisor : kSteadyBobDivisor;
    if (!walker.moving) posture.Idle = glm::sin(Vec2(1.25f, 1.5f) * Time().Now) * (IsAiming() ? 0.0005f : 0.0012f);
    if (reloading || IsAiming()) return posture;

    if (walker.crouched || walker.midPos < 0.85f * walker.standingCamHeight) {
        posture.sideMove = -0.0125f;
        posture.bobMove = walker.moving ? -0.01f : -0.005f;
    } else if (walker.moving) {
        posture.bobMove = -0.008f;
    }
    return posture;
}

Vec2 Ironsights::GunBob(const Posture& posture) const {
    const WeaponTuning& gun = WeaponBehaviorComponent->Tuning;
    const Vec2 wave(HorizontalBob_->translateChange * gun.walkBobAmountX,
                    VerticalBob_->translateChange * gun.walkBobAmountY);
    return wave * (0.12f / bobFrame_ / posture.sprintBob);
}

void Ironsights::TrackBob(const Bob& target, float dt) {
    bob_.Horizontal = MoveTowards(bob_.Horizontal, target.Horizontal, kBobDistanceRate * dt);
    bob_.Vertical = MoveTowards(bob_.Vertical, target.Vertical, kBobDistanceRate * dt);
    bob_.Pitch = MoveTowards(bob_.Pitch, target.Pitch, kBobAngleRate * dt);
    bob_.Roll = MoveTowards(bob_.Roll, target.Roll, kBobAngleRate * dt);
    bob_.Yaw = MoveTowards(bob_.Yaw, target.Yaw, kBobAngleRate * dt);
    bob_.Speed = target.Speed;
}

void Ironsights::DriveBob(float dt) {
    bobFrame_ = dt;
    const float scale = 100 * dt;
    VerticalBob& vertical = *VerticalBob_;
    vertical.bobbingSpeed = bob_.Speed;
    vertical.rollingAmount = scale * bob_.Roll;
    vertical.yawingAmount = scale * bob_.Yaw;
    vertical.pitchingAmount = scale * bob_.Pitch;
    // From the hip the two distances change places, so that the head rises more than it sways.
    vertical.bobbingAmount = scale * (IsAiming() ? bob_.Vertical : bob_.Horizontal);
    HorizontalBob_->bobbingAmount = scale * (IsAiming() ? bob_.Horizontal : bob_.Vertical);
    HorizontalBob_->bobbingSpeed = bob_.Speed / 2;
}

} // namespace redoubt
