/*
 * Turns the trigger into shots, and shots into damage, effects and challenge progress. ReadTrigger
 * pulls either directly or through RunBurst, and both end in Fire, which refuses the shot or
 * spends a round, casts the rays and then shows the shot. shootStartTime ties them together: it
 * paces the gun, lets the shooting flag lapse and times the pause after a burst. A ray that hits
 * goes to HitObject, which picks the result by the component on the target.
 */
#include "battle/base/DefendShield.h"
#include "battle/bots/BotDefenderTerrorist.h"
#include "battle/hud/BonusItem.h"
#include "battle/player/FPSPlayer.h"
#include "battle/player/PlayerAssets.h"
#include "battle/player/SoundManager.h"
#include "battle/player/controls/InputControl.h"
#include "battle/player/effects/BulletImpact.h"
#include "battle/player/effects/MuzzleFlashPlayer.h"
#include "battle/player/effects/ShellEjection.h"
#include "battle/player/motion/Ironsights.h"
#include "battle/player/motion/Recoil.h"
#include "battle/player/weapons/WeaponBehavior.h"
#include "foundation/ChallengeManager.h"
#include "game/GameManager.h"
#include "platform/animation/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

/// How long after its last shot a gun still counts as shooting.
constexpr float kShootingSeconds = 0.2f;
/// Metres a second, for the limb that takes a killing shot.
constexpr float kKillingBlow = 20;
/// The share of the muzzle's climb that is left while aiming.
constexpr float kAimedClimb = 0.25f;

} // namespace

void WeaponBehavior::ReadTrigger() {
    const bool held = PlayerAssets::Me->InputComponent->fireHold;
    // The automatic trigger has no finger to lift: it pulls again as soon as the gun is ready for it.
    const bool released = !held || GameManager::AutoTrigger;
    // These flags mark a pull as used up. Clearing them on release gives one semi-automatic shot
    // or one burst for each pull; with AutoTrigger they are cleared in each call, so a held
    // trigger goes on by itself.
    if (released) semiState = burstHold = false;

    if (Tuning.burstFire) {
        if (held && !burstState && !burstHold) burstState = burstHold = true;
        // Runs with the trigger lifted too, so a burst that has begun plays out.
        if (burstState) RunBurst();
    } else if (held && !semiState) {
        // A pull that comes a moment early fires as soon as it can.
        semiState = Fire() && Tuning.semiAuto;
    }
    // A gun that fires every 0.1 seconds keeps the flag up between shots; one that takes 0.5 drops
    // it after 0.2.
    if (Time().Now > shootStartTime + kShootingSeconds) shooting = false;
}

// Three shots at a fireRate of 0.1, fired at 0, 0.1 and 0.2, keep the burst open until 0.4, which
// holds back the next one. An empty magazine or a gun that is not ready ends the burst at once and
// drops its remaining shots.
void WeaponBehavior::RunBurst() {
    const bool canGoOn = IsReady() && bulletsLeft > 0;
    if (canGoOn && burstShotsFired < Tuning.burstShots) {
        if (Fire()) ++burstShotsFired;
    } else if (!canGoOn || Time().Now >= shootStartTime + 2 * fireRate) {
        burstState = false;
        burstShotsFired = 0;
    }
}

void WeaponBehavior::ClickWhenEmpty() {
    if (!PlayerAssets::Me->InputComponent->fireHold) {
        // Lifting the trigger arms the click and playing it disarms it, so a held trigger clicks
        // once.
        cantFireState = true;
    } else if (cantFireState && bulletsLeft < 1 && ammo < 1 && HasCycled()) {
        otherfx->PlayOneShot(Tuning.noammoSnd);
        cantFireState = shooting = false;
    }
}

bool WeaponBehavior::Fire() {
    if (bulletsLeft < 1 || !HasCycled() || !IsReady()) return false;
    // A held trigger keeps to the gun's rate whatever the frame rate: the part of a frame it was late by is made up.
    const float late = Time().Now - (shootStartTime + fireRate);
    // With a fireRate of 0.1, the last shot stamped 1.00 and a frame of 0.016 seconds at 1.11,
    // late is 0.01 and the stamp becomes 1.10, so the next shot is due at 1.20. If late is a whole
    // frame or more, the stamp is plain now, or a gun that had rested would make up for the rest
    // with extra shots.
    shootStartTime = Time().Now - (late < Time().Delta ? late : 0);
    shooting = true;
    --bulletsLeft;
    UpdateBulletsInfo();
    // Comes before ShowShot, so the rays are cast before this shot's own kick and crosshair
    // spread.
    FireOneShot();
    ShowShot();
    return true;
}

void WeaponBehavior::FireOneShot() {
    const PlayerAssets& rig = *PlayerAssets::Me;
    // A round costs one bullet however many rays it casts. Each ray is aimed and resolved by
    // itself, so the pellets of one shot can hit different targets.
    for (int ray = 0; ray < Tuning.projectileCount; ++ray)
        if (const std::optional<Hit> hit = rig.CastAim()) HitObject(*hit, rig.AimRay().Direction);
}

void WeaponBehavior::ShowShot() {
    const PlayerAssets& rig = *PlayerAssets::Me;
    rig.SoundManagerComponent->AddShootSound(Tuning.fireSnd, 0);
    MuzzleFlash->Flash();
    rig.IronsightsComponent->SpreadCrossHair(Tuning.CrossHairSpreadPerShot);
    rig.FPSCamera->FieldOfView -= Tuning.CameraKickUnZoom / 3;
    Kick->Jolt(Tuning.Climb * (rig.IronsightsComponent->IsAiming() ? kAimedClimb : 1));

    Animation& hands = *WeaponAnimationComponent;
    if (hands.Has("Fire")) {
        // A clip of 0.3 seconds on a gun with a fireRate of 0.1 plays at triple speed, to be over
        // when the next shot is due; a shorter clip keeps its normal speed. The time goes back to
        // 0 because the last shot's clip may still be running.
        hands.State("Fire") = {.Speed = std::max(1.0f, hands.Length("Fire") / fireRate), .NormalizedTime = 0};
        hands.Play("Fire");
    }
    if (!Tuning.Shell.Model.empty()) StartRoutine(SpawnShell());
}

Routine WeaponBehavior::SpawnShell() {
    if (Tuning.Shell.shellEjectDelay > 0) co_await Seconds{Tuning.Shell.shellEjectDelay};
    EjectShell(Tuning.Shell, *shellEjectPosition);
}

void WeaponBehavior::HitObject(const Hit& hit, Vec3 direction) {
    Object& target = hit.Target();
    if (!(MaskOf(target.Layer()) & GameManager::Me->LayerDefendTeamAttackTime)) return ShowBulletImpact(hit);

    if (auto* part = target.Get<BotBodyPart>()) {
        // When one pellet kills, the later ones of the same shot stop here, so the kill is
        // reported once.
        if (!part->Bot->IsDead()) HitBot(*part, hit.Point, direction);
    } else if (auto* shield = target.Get<DefendShield>()) {
        if (shield->IsDestroyed()) return;
        PlayerAssets::Me->IronsightsComponent->ShowHitShieldCrosshair();
        shield->ApplyDamage(Damage, hit.Point, hit.Normal);
    } else if (auto* bonus = target.Get<BonusItem>()) {
        bonus->SetIsCollected(true);
    }
}

void WeaponBehavior::HitBot(BotBodyPart& part, Vec3 point, Vec3 direction) {
    const PlayerAssets& rig = *PlayerAssets::Me;
    BotBody& bot = *part.Bot;
    const float reach = glm::distance(Owner().Position(), part.Owner().Position()) / Tuning.range;
    // The curve is read at the squared share of the range, the scale that ReadFalloff gives its
    // keys. At 50 metres with a range of 100 it is read at 0.25; a factor of 0.8 there, a Damage
    // of 40 and a DamageMult of 2 make 80 * 0.8 = 64.
    const float damage = Tuning.DamageCurve.Evaluate(reach * reach) * Damage * part.DamageMult;
    rig.IronsightsComponent->ShowHitBotCrosshair();
    bot.ApplyDamage(damage, part.isHead, rig.FPSPlayerComponent.Get(), &Owner(), point, part.BodyMat);
    System<Audio>().PlayAt({"impact_flesh"}, point);
    // Chosen after the damage is applied, so a head shot that kills sounds as a kill.
    System<Audio>().Play({bot.IsDead() ? "hit_kill" : part.isHead ? "hit_head" : "hit_marker"});
    if (!bot.IsDead()) return;

    rig.IronsightsComponent->ShowKillCrosshair();
    if (part.RigidBodyComponent) part.RigidBodyComponent->Velocity = direction * kKillingBlow;
    // Bots of other kinds die without counting towards a challenge.
    if (const auto* defender = dynamic_cast<BotDefenderTerrorist*>(&bot))
        ChallengeManager::EnemyKilled(GameManager::Client, defender->TowerID, Category, part.isHead);
}

} // namespace redoubt
