/*
 * Runs a gun's ammunition, reload, drawing and zoom. `Reset` loads its numbers, `Raise` switches
 * its object on, and from then on `Update` reads the input and moves the view model, while
 * `FixedUpdate` starts a reload when the magazine is empty. The flag for a running reload lives in
 * the shared `Ironsights`, not in the gun, so a reload that is cut short has to go through
 * `StopReload` to clear it.
 */
#include "battle/player/weapons/WeaponBehavior.h"

#include "battle/player/FPSPlayer.h"
#include "battle/player/PlayerAssets.h"
#include "battle/player/Readouts.h"
#include "battle/player/controls/InputControl.h"
#include "battle/player/motion/Ironsights.h"
#include "battle/player/weapons/PlayerWeapons.h"
#include "foundation/CommonDB.h"
#include "game/GameManager.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Object.h"

namespace redoubt {
namespace {

constexpr int kUnlimitedRounds = 10'000'000;
constexpr float kClipFade = 0.12f;
constexpr float kSwitchClipSpeed = 1.5f;
constexpr float kAngleSmoothSeconds = 0.14f;
/// The share a second by which the zoom progresses, and the progress at which the scope takes over the view.
constexpr float kZoomRate = 10, kScopeThreshold = 0.6f;

/// Plays a clip from its start so that it lasts `seconds`.
void PlayOver(Animation& animation, std::string_view clip, float seconds, float fade) {
    // A clip of 3 s that should last 1.5 s plays at speed 2.
    animation.State(clip) = {.Speed = animation.Length(clip) / seconds, .NormalizedTime = 0};
    animation.CrossFade(clip, fade);
}

} // namespace

void WeaponBehavior::Reset(int weaponId) {
    haveWeapon = false;
    weaponID = weaponId;
    ammo = bulletsLeft = 0;
    // A gun that stops here has no rounds and is not carried; its other numbers stay as they were.
    if (!CommonDB::Weapons.Has(weaponId) || weaponId >= GameClient::kWeaponSlots) return;

    const WeaponData& row = CommonDB::Weapons[weaponId];
    const ClientWeapon& record = GameManager::Client.weapons_data[weaponId];
    Category = row.Category;
    Damage = row.AttackPower[record.Level];
    fireRate = row.Speed[record.Level];
    // A record of 1,000,001 rounds counts as ten million, and a negative one as none.
    const int total = record.Ammo > kMostCountedAmmo ? kUnlimitedRounds : std::max(record.Ammo, 0);
    // A machine gun's whole supply is one belt.
    bulletsPerClip = Category == WeaponCat::MachGuns && total > 0 ? total : row.Magazine[record.Level];
    // With 100 rounds and a magazine of 30, 30 are loaded and 70 kept in reserve. With 20 rounds,
    // all are loaded and the reserve is 0.
    bulletsLeft = std::min(bulletsPerClip, total);
    ammo = total - bulletsLeft;
}

void WeaponBehavior::Finish() {
    // `PlayerWeapons` finishes every gun in turn, including those without a model, which have no
    // sound source to stop yet.
    if (IsRunning()) StopReload();
    Owner().SetActive(false);
}

void WeaponBehavior::UpdateBulletsInfo() const {
    readouts::ShowAmmo(bulletsLeft, bulletsPerClip, ammo);
}

void WeaponBehavior::Lower() {
    if (!IsRunning()) return;
    StopReload();
    // Plays the sprint clip forward from its start; `Raise` plays the same clip backward from its
    // end.
    PlaySprintPose(0, kSwitchClipSpeed);
}

void WeaponBehavior::Raise() {
    // Switching the object on leads to `OnEnable`, which clears what the trigger and the zoom kept
    // from the last time.
    Owner().SetActive(true);
    // `IsReady` counts from here, so the gun cannot begin its automatic reload until `readyTime`
    // has passed.
    startTime = Time().Now - Time().Delta;
    otherfx->PlayOneShot(Tuning.readySnd);
    PlaySprintPose(1, -kSwitchClipSpeed);
    PlayOver(*WeaponAnimationComponent, "Ready", Tuning.readyTime, 0);
}

void WeaponBehavior::PlaySprintPose(float from, float speed) {
    const char* clip = Tuning.PistolSprintAnim ? "PistolSprinting" : "RifleSprinting";
    AnimationComponent->State(clip) = {.Speed = speed, .NormalizedTime = from};
    AnimationComponent->Play(clip);
}

void WeaponBehavior::OnEnable() {
    DatabaseWeapon::OnEnable();
    UpdateBulletsInfo();
    shooting = semiState = burstState = burstHold = false;
    burstShotsFired = 0;
    ZoomAnimationAmount = 0;
    // Starts at the target, so that the gun does not swing in from the angle it had when put away.
    gunAngles = gunAnglesTarget;
    if (const PlayerAssets* rig = PlayerAssets::Me.Get(); rig && rig->IronsightsComponent)
        rig->IronsightsComponent->SetDesCrossHairSpread(Tuning.CrossHairRest);
}

void WeaponBehavior::OnDisable() {
    shooting = false;
    // `ShowZoom` stops running with the gun, so an overlay left on would stay over the view.
    Scopes->HideScopes(*this);
}

void WeaponBehavior::Update() {
    // Comes before the return below, so that a pause also reaches the sound, with a pitch of 0.
    otherfx->Pitch = Time().Scale;
    if (Time().Scale <= 0) return;
    ReadReloadButton();
    ReadTrigger();
    ClickWhenEmpty();

    for (int axis = 0; axis < 3; ++axis)
        gunAngles[axis] = SmoothDampAngle(gunAngles[axis], gunAnglesTarget[axis], gunAngleVel[axis],
                                          kAngleSmoothSeconds, Time().Delta);
    Owner().SetLocalRotation(Euler(gunAngles));
    ShowZoom();
}

void WeaponBehavior::FixedUpdate() {
    // Once `Reload` has set `reloading`, `IsReady` is false, and the following ticks start no
    // second reload.
    if (bulletsLeft < 1 && ammo > 0 && HasCycled() && IsReady()) reload_ = StartRoutine(Reload());
}

bool WeaponBehavior::IsReady() const {
    const PlayerAssets& rig = *PlayerAssets::Me;
    return !rig.IronsightsComponent->reloading && !rig.WeaponsComponent->switching &&
           Time().Now > startTime + Tuning.readyTime;
}

bool WeaponBehavior::HasCycled() const {
    return Time().Now >= shootStartTime + fireRate;
}

void WeaponBehavior::ReadReloadButton() {
    const PlayerAssets& rig = *PlayerAssets::Me;
    InputControl& input = *rig.InputComponent;
    // The press is used up even when the reload is refused, so that it does not take effect later.
    if (!std::exchange(input.reloadPress, false)) return;
    if (!rig.IronsightsComponent->reloading && ammo > 0 && bulletsLeft < bulletsPerClip && HasCycled() &&
        !input.fireHold)
        reload_ = StartRoutine(Reload());
}

Routine WeaponBehavior::Reload() {
    const PlayerAssets& rig = *PlayerAssets::Me;
    rig.FPSPlayerComponent->zoomed = false;
    rig.IronsightsComponent->reloading = true;
    burstState = false;
    burstShotsFired = 0;
    otherfx->Clip = Tuning.reloadSnd;
    otherfx->Play();
    PlayOver(*WeaponAnimationComponent, "Reload", Tuning.reloadTime, kClipFade);

    // No rounds move before the wait is over, so a reload cancelled during it leaves magazine and
    // reserve unchanged.
    co_await Seconds{Tuning.reloadTime};

    rig.IronsightsComponent->reloading = false;
    // With 12 of 30 rounds loaded and 10 in reserve, 18 are missing but 10 move, which leaves 22
    // and 0.
    const int bulletsToReload = std::min(bulletsPerClip - bulletsLeft, ammo);
    bulletsLeft += bulletsToReload;
    ammo -= bulletsToReload;
    UpdateBulletsInfo();
}

void WeaponBehavior::StopReload() {
    Cancel(reload_);
    otherfx->Stop();
    // A cancelled routine does not reach its own line that clears this, and the next gun would
    // then count as reloading.
    PlayerAssets::Me->IronsightsComponent->reloading = false;
}

void WeaponBehavior::ShowZoom() {
    const bool aiming = PlayerAssets::Me->IronsightsComponent->IsAiming();
    // At 60 frames a second each frame covers a sixth of the remainder. From 0, that gives about
    // 0.598 after five frames and 0.665 after six, so the scope appears after roughly 0.1 s.
    ZoomAnimationAmount = Lerp(ZoomAnimationAmount, aiming ? 1 : 0, Time().Delta * kZoomRate);
    const bool sightsAreUp = ZoomAnimationAmount > kScopeThreshold;
    SetVisible(ShieldRenderer, !sightsAreUp);
    if (sightsAreUp)
        Scopes->ShowScope(*this);
    else
        Scopes->HideScopes(*this);
}

} // namespace redoubt
