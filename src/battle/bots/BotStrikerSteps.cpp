/*
 * Carries out the decisions and the fighting of a striker as steps that its decision graph calls.
 * AI_SelectEnemyAndCover picks an enemy together with a cover to fight him from, and the cover,
 * stance and enemy stored there are what the later steps work with. Steps steer the graph by the
 * events they send and by the durations they set on it, and the animator by its flags. A step that
 * finds its enemy or cover gone mostly returns without an event, so the graph takes its ordinary
 * way on.
 */
#include "battle/bots/BotDefenderTerrorist.h"
#include "battle/bots/BotStriker.h"
#include "battle/bots/cover/StrikeCoverManager.h"
#include "battle/bots/gun/BotWeapon.h"
#include "battle/player/PlayerAssets.h"
#include "game/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/StateMachine.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

using Stance = StrikerCover::OccupationStance;

/// Within this squared distance of the player's eye it does not set out for a fight.
constexpr float kBesidePlayerSquared = 2;
/// Seconds between two decisions while it has no enemy.
constexpr float kIdleInterval = 0.5f;
// The square of 0.1 m: a striker 0.08 m off its cover's place (0.0064) is left there, one 0.2 m
// off (0.04) is moved.
constexpr float kCoverSlackSquared = 0.01f;
/// Degrees: how far it may be turned from its cover's facing, and from its enemy before and after it turns.
constexpr float kFacingSlack = 5, kWidestAim = 40, kAimApprox = 25;

/// Why a defender is worth fighting, the strongest reason first.
enum class Threat { FightsMe, FightsPlayer, FightsTeam, CouldFireAtMe, None };

// Until a defender is revealed, all that counts is whether he can fire at the cover this striker
// holds. Once revealed, he is ranked by whom he is fighting, and one who fights nobody is no
// threat.
Threat ThreatOf(const BotDefenderTerrorist& defender, const BotStriker& striker) {
    if (defender.IsDead() || !defender.Owner().IsActive()) return Threat::None;
    if (!defender.IsRevealed) return defender.CanShootAt(striker.MyCover.Get()) ? Threat::CouldFireAtMe : Threat::None;
    if (!defender.EngagedChar) return Threat::None;
    if (defender.EngagedChar.Get() == &striker) return Threat::FightsMe;
    return defender.EngagedChar->IsPlayer() ? Threat::FightsPlayer : Threat::FightsTeam;
}

/// The free one nearest to the player among those that carry `mark`.
StrikerCover* NearestFree(const std::vector<Ref<StrikerCover>>& covers, bool StrikerCover::*mark) {
    // Stays null if no cover qualifies. Of two equally near, the earlier in the list wins.
    StrikerCover* nearest = nullptr;
    for (const Ref<StrikerCover>& cover : covers)
        if (cover && (*cover).*mark && !cover->IsOccupied &&
            (!nearest || cover->Dist2PlayerSQR < nearest->Dist2PlayerSQR))
            nearest = cover.Get();
    return nearest;
}

/// Seconds to get out of a cover, or back into it.
float UnhideSeconds(const StrikerCover& cover) {
    // A low cover takes 0.7 whatever its stance. Among tall ones, those with the Stand stance are
    // much the quickest to leave.
    if (cover.IsLow()) return 0.7f;
    return cover.Stance == Stance::Stand ? 0.1f : 0.98f;
}

} // namespace

// Null when there is no enemy, and also when the engaged character is not a defender.
BotDefenderTerrorist* BotStriker::Enemy() const {
    return dynamic_cast<BotDefenderTerrorist*>(EngagedChar.Get());
}

Vec3 BotStriker::ToEnemy() const {
    return Flat(EngagedChar->Owner().Position() - Owner().Position());
}

// Only the yaw is taken, so a cover placed at a tilt does not tilt the striker. Needs MyCover.
Quat BotStriker::CoverFacing() const {
    return Euler(0, YawOf(MyCover->Owner().Forward()), 0);
}

// Needs EngagedChar, which AI_SelectEnemyAndCover tests first. The enemy must be able to fire at
// the held cover, and the cover must still be at fighting distance, so a fight also ends when the
// player moves on.
bool BotStriker::KeepsEnemy() const {
    return MyCover && MyCover->IsEngagedDistCover && !EngagedChar->IsDead() && EngagingTimer <= MaxEngagingTime &&
           Enemy()->CanShootAt(MyCover.Get());
}

// An enemy that has been kept is the sole candidate. Otherwise the defenders are gone through once
// for each threat, which sorts them by reason and, within a reason, by their order in
// DefenderBots.
std::vector<BotDefenderTerrorist*> BotStriker::Candidates() const {
    if (EngagedChar) return {Enemy()};
    std::vector<BotDefenderTerrorist*> candidates;
    for (const Threat threat : {Threat::FightsMe, Threat::FightsPlayer, Threat::FightsTeam, Threat::CouldFireAtMe})
        for (const Ref<BotDefenderTerrorist>& defender : DefenderBots)
            if (defender && ThreatOf(*defender, *this) == threat) candidates.push_back(defender.Get());
    return candidates;
}

StrikerCover* BotStriker::CoverAgainst(const BotDefenderTerrorist& defender) const {
    // The present cover comes first, or the striker might leave a good position for one nearer to
    // the player. It also comes before the distance test, so a striker close to the player can
    // still fight from where it is.
    if (MyCover && MyCover->IsEngagedDistCover && defender.CanShootAt(MyCover.Get())) return MyCover.Get();
    if (SquaredDistance(PlayerAssets::Me->FPSCamera->Owner().Position(), Owner().Position()) <= kBesidePlayerSquared)
        return nullptr;
    return NearestFree(defender.ShootableCovers, &StrikerCover::IsEngagedDistCover);
}

void BotStriker::AI_HeedOrder() {
    if (IsDead() || !MyLaterCover) return;
    // Sent ahead of the decision, because taking the cover sends FallBack, which Deciding would
    // follow to Walking. There AI_KeepUp could overrule the team's move.
    Graph->SendEvent("Ordered");
    AI_SelectEnemyAndCover();
}

void BotStriker::AI_KeepUp() {
    if (MyCover && !(EngagedChar ? MyCover->IsEngagedDistCover : MyCover->IsNormalDistCover)) AI_SelectEnemyAndCover();
}

void BotStriker::AI_SelectEnemyAndCover() {
    if (IsDead()) return;
    // A reserved cover outranks any fight. The reservation is cleared as it is read, so it is
    // obeyed once, and the enemy is not checked again until the next decision.
    if (MyLaterCover) return OccupyNewCover(std::exchange(MyLaterCover, nullptr).Get());
    if (EngagedChar && !KeepsEnemy()) {
        EngagedChar = nullptr;
        EngagingTimer = 0;
    }

    StrikerCover* chosen = nullptr;
    for (BotDefenderTerrorist* candidate : Candidates()) {
        chosen = CoverAgainst(*candidate);
        if (!chosen) continue;
        EngagedChar = candidate;
        break;
    }
    // With nobody to fight, it moves only if its present cover is not at the normal distance from
    // the player.
    if (!chosen && !(MyCover && MyCover->IsNormalDistCover) && StrikeCoverManager::Me)
        chosen = NearestFree(StrikeCoverManager::Me->NormalDistCovers, &StrikerCover::IsNormalDistCover);
    // Needed when it stays where it is: OccupyNewCover returns at once for the cover already held,
    // without fixing the stance. A null choice must not be passed on, as that would give up the
    // present cover.
    FixStanceAndOrientation();
    if (chosen) OccupyNewCover(chosen);
}

void BotStriker::FixStanceAndOrientation() {
    if (!MyCover) return;
    Stance stance = MyCover->Stance;
    if (EngagedChar) {
        const Object& openSide = *MyCover->OrientationTrans;
        const bool isInFront = glm::dot(openSide.Forward(), EngagedChar->Owner().Position() - openSide.Position()) > 0;
        EngagedCharOrient = isInFront ? EnemyOrient::Front : EnemyOrient::Back;
        // With the values from BuildStriker this is 0.3 + 0.4 = 0.7 for an enemy in front and 0.2
        // + 0.4 = 0.6 for one behind.
        Graph->SetFloat("ShootInterval",
                        (isInFront ? EnemyFrntShootIntrvl : EnemyBackShootIntrvl) + FixedRotCoolDownDuration);
        // An enemy in front is fought without leaving the cover, so its height alone decides the
        // stance. In other cases the cover's own stance holds.
        if (isInFront) stance = MyCover->IsLow() ? Stance::Crouch : Stance::Stand;
    }
    AnimatorComponent->SetInteger("Stance", static_cast<int>(stance));
}

void BotStriker::AI_FirstCover() {
    if (!MyCover) return;
    AnimatorComponent->SetBool("NearCover", true);
    Graph->SetFloat("ShootInterval", kIdleInterval);
    Graph->SetFloat("HideDuration", UnhideSeconds(*MyCover));
    Graph->SetFloat("UnhideDuration", UnhideSeconds(*MyCover));
}

void BotStriker::AI_FixPosAndRot() {
    if (!MyCover) return;
    const Vec3 place = MyCover->Owner().Position();
    if (SquaredDistance(Owner().Position(), place) > kCoverSlackSquared) SetFixPos(place, 0);
    if (EngagedChar && EngagedCharOrient == EnemyOrient::Front)
        AI_FixRotationForShooting();
    else if (AngleBetween(Owner().Rotation(), CoverFacing()) > kFacingSlack)
        SetFixRot(CoverFacing(), 0);
}

void BotStriker::AI_FixRotationForShooting() {
    if (!EngagedChar) return;
    // Stored before the turn, so that AI_FixRotationForHiding can bring back this very pose. At 60
    // degrees off the enemy it turns until about 25 are left; at 35 it does not turn at all.
    EndOfUnhideQuat = Owner().Rotation();
    if (AngleBetween(Flat(Owner().Forward()), ToEnemy()) > kWidestAim) SetFixRot(LookRotation(ToEnemy()), kAimApprox);
}

void BotStriker::AI_FixRotationForHiding() {
    SetFixRot(EndOfUnhideQuat, 0);
}

void BotStriker::AI_Hide() {
    AnimatorComponent->SetBool("Unhide", false);
}

// Does nothing while there is ammunition, and the graph then waits out ShootInterval in cover.
// With an empty gun, OutOfAmmo cuts that wait short.
void BotStriker::AI_MainCoverInstant() {
    if (IsDead() || !Weapon->OutOfAmmo()) return;
    AnimatorComponent->SetBool("Reload", true);
    Voice->PlayOneShot(Weapon->ReloadSound());
    Graph->SendEvent("OutOfAmmo");
    Weapon->Reload();
}

void BotStriker::AI_Engage() {
    if (GameManager::GameMode == GameMODE::Strike && EngagedChar && Enemy()->CanShootAt(MyCover.Get()))
        AI_MainCoverDelayed();
}

void BotStriker::AI_MainCoverDelayed() {
    if (IsDead() || !EngagedChar || !MyCover) return;
    StopSettling();
    BurstBullets = Weapon->BurstBulletsRND();
    const bool isBehind = EngagedCharOrient == EnemyOrient::Back;
    AnimatorComponent->SetBool("Shooting", true);
    // Unhide is set only for an enemy behind, and AI_Shooting reads it back to tell which of the
    // two ways the burst began.
    AnimatorComponent->SetBool("Unhide", isBehind);
    Graph->SendEvent(isBehind ? "EngageBackEnemy" : "EngageFrontEnemy");
}

void BotStriker::AI_Shooting() {
    if (IsDead()) return;
    if (!EngagedChar || EngagedChar->IsDead()) {
        AI_Hide();
        AnimatorComponent->SetBool("Shooting", false);
        Graph->SendEvent("FinishedFrontShooting");
        Graph->SendEvent("FinishedBackShooting");
        return;
    }
    // One call is one step of the burst. Returning without an event lets the graph wait for
    // RateOfFire and enter Shooting again, until the burst or the magazine is used up.
    Shoot(/*blindShoot=*/false);
    if (BurstBullets > 0 && !Weapon->OutOfAmmo()) return;
    AnimatorComponent->SetBool("Shooting", false);
    Graph->SendEvent(AnimatorComponent->GetBool("Unhide") ? "FinishedBackShooting" : "FinishedFrontShooting");
}

void BotStriker::AI_Reloading() {
    if (IsDead()) return;
    Weapon->Reload();
    AnimatorComponent->SetBool("Reload", false);
    Graph->SendEvent("FinishedReloading");
}

} // namespace redoubt
