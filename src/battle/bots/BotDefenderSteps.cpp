/*
 * Carries out the soldier's decisions in a strike: choosing an enemy, firing bursts at him,
 * ducking and reloading. The steps share EngagedChar, BurstBullets, FireCountBeforeHide and
 * FirstShot, and report to the decision graph by events. The player is found by sight or by his
 * recent hits, strikers by the covers they stand at.
 */
#include "battle/base/DefendShield.h"
#include "battle/base/DefendTower.h"
#include "battle/bots/BotDefenderTerrorist.h"
#include "battle/bots/BotStriker.h"
#include "battle/bots/gun/BotWeapon.h"
#include "battle/player/FPSPlayer.h"
#include "battle/player/PlayerAssets.h"
#include "game/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/StateMachine.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Physics.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

/// Seconds after a hit by the player in which he knows where the player is, and in which he returns fire unseen.
constexpr float kRememberShooter = 1, kReturnFire = 0.2f;
/// A striker counts as being at its cover within this squared distance.
constexpr float kNearCoverSquared = 9;
constexpr int kFewestBursts = 2, kMostBursts = 3;

} // namespace

std::optional<Hit> BotDefenderTerrorist::LookToward(const Character& other) const {
    const Vec3 eye = Head->Position();
    return System<Physics>().Raycast(eye, other.Head->Position() - eye, Weapon->Range(), EnemyDetectionMask);
}

bool BotDefenderTerrorist::Sees(const Character& other) const {
    const std::optional<Hit> hit = LookToward(other);
    // The first thing the ray meets must belong to that very character; a wall or another body in
    // between hides him.
    return hit && hit->Target().GetInParents<Character>() == &other;
}

bool BotDefenderTerrorist::WasHitByPlayerWithin(float seconds) const {
    return LastShooter && LastShooter->IsPlayer() && Time().Now - ApplyDamageTime < seconds;
}

bool BotDefenderTerrorist::KeepsEnemy() const {
    if (EngagedChar->IsDead() || EngagingTimer > MaxEngagingTime) return false;
    const auto* striker = dynamic_cast<const BotStriker*>(EngagedChar.Get());
    // A striker is kept for as long as its cover can be shot at, even while it is out of sight
    // behind it. Anybody else must stay in view.
    return striker ? CanShootAt(striker->MyCover.Get()) : Sees(*EngagedChar);
}

Character* BotDefenderTerrorist::NearestEnemy() const {
    Character* nearest = nullptr;
    float nearestSquared = kInfinity;
    const auto consider = [&](Character& candidate) {
        const float squared = SquaredDistance(candidate.Owner().Position(), Owner().Position());
        // On equal distances the earlier candidate stays, and the player is considered first.
        if (candidate.IsDead() || squared >= nearestSquared) return;
        nearest = &candidate;
        nearestSquared = squared;
    };
    if (PlayerAssets::Me) {
        Character& player = *PlayerAssets::Me->FPSPlayerComponent;
        if (Sees(player) || WasHitByPlayerWithin(kRememberShooter)) consider(player);
    }
    // A striker on its way between covers is passed over: it counts only within 3 metres of the
    // cover that holds it.
    for (const Ref<StrikerCover>& cover : ShootableCovers)
        if (cover && cover->Bot &&
            SquaredDistance(cover->Bot->Owner().Position(), cover->Owner().Position()) < kNearCoverSquared)
            consider(*cover->Bot);
    return nearest;
}

bool BotDefenderTerrorist::HasLineOfFire() const {
    if (WasHitByPlayerWithin(kReturnFire) || EngagedChar->IsStriker()) return true;
    const std::optional<Hit> hit = LookToward(*EngagedChar);
    // A ray that meets nothing is clear. One that meets some other character also counts, so only
    // scenery stops the fire.
    return !hit || hit->Target().GetInParents<Character>();
}

void BotDefenderTerrorist::AI_CheckingOrders() {
    Graph->SendEvent(GameManager::GameMode == GameMODE::Strike ? "OpenFire" : "HoldFire");
}

void BotDefenderTerrorist::AI_SelectingEnemy() {
    if (IsDead()) return;
    // An enemy given up here may be chosen again at once if he is still the nearest.
    if (EngagedChar && !KeepsEnemy()) {
        EngagedChar = nullptr;
        EngagingTimer = 0;
    }
    if (!EngagedChar) EngagedChar = NearestEnemy();
    if (!EngagedChar) return;

    // Both counters are drawn before the graph hears of the enemy, because AI_Shooting relies on
    // them.
    BurstBullets = Weapon->BurstBulletsRND();
    FireCountBeforeHide = Rng().Range(kFewestBursts, kMostBursts + 1);
    SetExposed(true);
    GotoUnhidePos();
    Graph->SendEvent("EngagingEnemy");
}

void BotDefenderTerrorist::AI_TakingAim() {
    if (IsDead() || !EngagedChar) return;
    FixPosAndRot();
    Weapon->ShowLaser(true, EngagedChar->Head.Get());
}

void BotDefenderTerrorist::AI_Shooting() {
    if (IsDead()) return;
    IsRevealed = true;
    if (!EngagedChar || EngagedChar->IsDead() || Weapon->OutOfAmmo() || !HasLineOfFire())
        return Graph->SendEvent("FinishedShooting");
    AI_TakingAim();
    // The first step with a laser only shows the beam, which gives a warning before the shot.
    // AI_FinishedShooting sets the flag again for the next time he rises.
    if (Weapon->HasLaser() && std::exchange(FirstShot, false)) return;

    Shoot(/*blindShoot=*/Time().Now < SmokeFinishTime || Time().Now < BlindFinishTime);
    if (BurstBullets > 0) return;
    // From 2, the first finished burst leaves 1 and asks for a rest, and the second leaves 0 and
    // ends the shooting.
    if (--FireCountBeforeHide <= 0) return Graph->SendEvent("FinishedShooting");
    BurstBullets = Weapon->BurstBulletsRND();
    Graph->SendEvent("RestAbit");
}

void BotDefenderTerrorist::AI_FinishedShooting() {
    Weapon->ShowLaser(false, nullptr);
    FirstShot = true;
    // With the shield gone there is nothing to duck behind, so he is not sent to the hiding place.
    if (!MyTower->Shield->IsDestroyed()) GotoHidePos();
    Graph->SendEvent("FinishedShooting");
}

void BotDefenderTerrorist::AI_TakingCover() {
    if (IsDead()) return;
    SetExposed(false);
    // With rounds left he goes straight back to choosing an enemy. Otherwise the magazine stays
    // empty until AI_ReloadFinished fills it.
    if (!Weapon->OutOfAmmo()) return Graph->SendEvent("SelectEnemy");
    GotoReloadPos();
    Voice->PlayOneShot(Weapon->ReloadSound());
    Graph->SendEvent("OutOfAmmo");
}

void BotDefenderTerrorist::AI_ReloadFinished() {
    if (IsDead()) return;
    Weapon->Reload();
    AnimatorComponent->SetTrigger("ReloadFinished");
    Graph->SendEvent("FinishedReloading");
}

} // namespace redoubt
