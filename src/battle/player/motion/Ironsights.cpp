/*
 * Places the gun in the view and decides whether it is aimed. Each Update first moves the gun and
 * the field of view toward the goals of the frame before, then settles the aim and sets new goals
 * from the gun's place, sway, bob and posture. The aim also reaches the walker's speed, the mouse
 * sensitivity and the reticle. Last, DriveBob hands the head bobs their speeds and amounts, and
 * their waves come back through GunBob to move the gun.
 */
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

// May be null, so callers check it first.
GUICrossHair* Reticle() {
    return PlayerAssets::Me->CrossHairControler.Get();
}

} // namespace

void Ironsights::Reset() {
    reloading = false;
    // True stands for a lowered gun. Setting it here means that no sound of lowering the sights
    // follows.
    zoomSfxState = true;
    switchMove = side = raise_ = zPosCam = zPosCamNext = fovVelocity_ = 0;
    nextFov = defaultFov;
    // Set directly and with fovVelocity_ cleared, so the view does not ease over from an earlier
    // zoom.
    SetFieldOfView(defaultFov);
}

// Needs the new gun in WeaponBehaviorComponent. The gun is put below its place at once and nextPos
// is its place at the hip, so the smoothing in Update raises it. Clearing the velocity keeps the
// last gun's motion out of the new one.
void Ironsights::DropGun() {
    newPos = WeaponBehaviorComponent->weaponUnzoomPosition - kUp * kDrawDrop;
    nextPos = WeaponBehaviorComponent->weaponUnzoomPosition;
    posVelocity_ = Vec3(0);
    switchMove = 0;
    WeaponBehaviorComponent->Owner().SetLocalPosition(newPos);
}

void Ironsights::SpreadCrossHair(float SpreadAmt) {
    // Adds to the present distance, where SetDesCrossHairSpread sets the distance to be reached.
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
    // At the hip the ratio is 1 and the curve applies as it is; aimed, it is scaled by zoomed over
    // unzoomed kick. CameraKickUnZoom must therefore not be 0.
    const float kick = gun.KickCurve.Evaluate(sinceShot) * kickMultiplayer / gun.CameraKickUnZoom;
    // The kick is added to the placement and not to newPos, so the smoothing neither dulls it nor
    // carries it on.
    weapon.Owner().SetLocalPosition(newPos - kForward * kick);

    // Goes before the posture and the bob, since both ask IsAiming.
    SetAiming(aiming);
    const Posture posture = CurrentPosture();
    const Vec2 sway = Vec2(side, raise_) / (aiming ? kAimedSwayDivisor : 1);
    const Vec2 offset =
        sway + GunBob(posture) + Vec2(posture.idleX + posture.sideMove, posture.idleY + posture.bobMove + switchMove);
    nextPos = (aiming ? weapon.weaponZoomPosition : weapon.weaponUnzoomPosition) + Vec3(offset, 0);
    weapon.gunAnglesTarget = aiming ? Vec3(0) : gun.HipAngles;

    // Must follow GunBob, which divides by the bobFrame_ that DriveBob replaces.
    DriveBob(StanceBob(), dt);
}

void Ironsights::Smooth(float dt) {
    // Sideways and up share one smoothing time; the depth has its own, so the gun can come to the
    // eye at another pace than it centres.
    for (int axis = 0; axis < 3; ++axis)
        newPos[axis] =
            SmoothDamp(newPos[axis], nextPos[axis], posVelocity_[axis], axis < 2 ? yDampSpeed : zDampSpeed, dt);
    zPosCam = Lerp(zPosCam, zPosCamNext, dt * kKickRate);
    SetFieldOfView(SmoothDamp(PlayerAssets::Me->FPSCamera->FieldOfView, nextFov, fovVelocity_, FovSmoothSpeed, dt));
}

void Ironsights::SetFieldOfView(float newFov) {
    PlayerAssets::Me->FPSCamera->FieldOfView = newFov;
    // The gun's camera is optional. It keeps a fixed difference to the main one, so both zoom
    // together.
    if (WeapCameraObj) WeapCameraObj->FieldOfView = newFov - weaponCamFovDiff;
}

bool Ironsights::CanAim() const {
    const PlayerAssets& rig = *PlayerAssets::Me;
    // The player's wish to zoom is not enough: the gun must also have been out longer than its
    // readyTime. Switched to at 10 seconds with a readyTime of 0.6, it can be aimed just after
    // 10.6.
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
    // Worked out from the player's own setting each frame, so the zoom factor does not pile up.
    rig.MouseLookComponent->sensitivityAmt = rig.MouseLookComponent->sensitivity * (aiming ? gun.zoomSensitivity : 1);
    if (Reticle()) Reticle()->DesMainCrossHairAlpha = aiming ? 0 : 1;

    // What stands above is renewed each frame; the sound below belongs to the change alone.
    if (aiming == IsAiming()) return;
    zoomSfxState = !aiming;
    // In slowed time the sound deepens along with everything else.
    aSource->Pitch = Time().Scale;
    aSource->PlayOneShot(aiming ? sightsUpSnd : sightsDownSnd);
}

Ironsights::Posture Ironsights::CurrentPosture() const {
    const FPSRigidBodyWalker& walker = *PlayerAssets::Me->FPSWalkerComponent;
    Posture posture;
    posture.sprintBob = walker.moving && !IsAiming() ? kWalkingBobDivisor : kSteadyBobDivisor;
    // The breath moves the gun by up to 1.2 millimetres at the hip and 0.5 when aimed, and stops
    // while walking, when the bob takes over.
    const float breath = walker.moving ? 0 : IsAiming() ? 0.0005f : 0.0012f;
    posture.idleX = std::sin(1.25f * Time().Now) * breath;
    posture.idleY = std::sin(1.5f * Time().Now) * breath;
    // An aimed gun must stay on the sight line and a reloading one in its place, so neither is
    // shifted for the stance.
    if (reloading || IsAiming()) return posture;

    // The height is checked as well, so any low eye lowers the gun, even without a crouch.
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
    // The waves still hold 100 times the time of the frame that set their amounts, and bobFrame_
    // is that same time, so it cancels. An amount of 0.03 moves the gun by about 0.0017 metres
    // walking at the hip and 0.0038 when aimed, before the gun's own factors.
    return wave * (0.12f / bobFrame_ / posture.sprintBob);
}

Ironsights::Bob Ironsights::StanceBob() const {
    // Aiming goes before crouching, so a crouched player who aims gets the zoom values.
    if (IsAiming())
        return {ZoomHorizontalBobAmount, ZoomVerticalBobAmount, ZoomBobPitchAmount,
                ZoomBobRollAmount,       ZoomBobYawAmount,      ZoomBobSpeed};
    if (PlayerAssets::Me->FPSWalkerComponent->crouched)
        return {CrouchHorizontalBobAmount, CrouchVerticalBobAmount, CrouchBobPitchAmount,
                CrouchBobRollAmount,       CrouchBobYawAmount,      CrouchBobSpeed};
    return {WalkHorizontalBobAmount, WalkVerticalBobAmount, WalkBobPitchAmount,
            WalkBobRollAmount,       WalkBobYawAmount,      WalkBobSpeed};
}

void Ironsights::DriveBob(const Bob& target, float dt) {
    // The amounts glide so that the head does not jerk when the stance changes: a difference of
    // 0.1 takes 0.2 seconds. The speeds below change at once.
    GBamt = MoveTowards(GBamt, target.Horizontal, kBobDistanceRate * dt);
    HBamt = MoveTowards(HBamt, target.Vertical, kBobDistanceRate * dt);
    HPamt = MoveTowards(HPamt, target.Pitch, kBobAngleRate * dt);
    HRamt = MoveTowards(HRamt, target.Roll, kBobAngleRate * dt);
    HYamt = MoveTowards(HYamt, target.Yaw, kBobAngleRate * dt);

    bobFrame_ = dt;
    // BobWave::Offset divides by the frame's time and by 100 again, so this scale must change
    // together with it.
    const float scale = 100 * dt;
    VerticalBob& vertical = *VerticalBob_;
    vertical.bobbingSpeed = target.Speed;
    vertical.rollingAmount = scale * HRamt;
    vertical.yawingAmount = scale * HYamt;
    vertical.pitchingAmount = scale * HPamt;
    // From the hip the two distances change places, so that the head rises more than it sways.
    vertical.bobbingAmount = scale * (IsAiming() ? HBamt : GBamt);
    HorizontalBob_->bobbingAmount = scale * (IsAiming() ? GBamt : HBamt);
    // Half speed gives one sway to the left and right for every two steps.
    HorizontalBob_->bobbingSpeed = target.Speed / 2;
}

} // namespace redoubt
