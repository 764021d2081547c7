/*
 * Plays a strike by looking at the game's world and answering with touches. Fight steps the game
 * and calls Think whenever the input queue is empty. Think picks a mark to shoot at and a heading
 * to walk along, then passes both on to the thumbs: where to look, whether to walk, whether to
 * pull the trigger, and which button to tap. The timers for aiming, tapping and being stuck carry
 * over between calls and run on game time.
 */
#include "playtest/Autopilot.h"

#include "battle/base/DefendShield.h"
#include "battle/base/DefendTower.h"
#include "battle/base/SpecialTower.h"
#include "battle/bots/BotDefenderTerrorist.h"
#include "battle/player/PlayerAssets.h"
#include "battle/player/motion/Ironsights.h"
#include "battle/player/weapons/PlayerWeapons.h"
#include "battle/player/weapons/WeaponBehavior.h"
#include "game/GameManager.h"
#include "platform/input/Input.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "playtest/PlayedGame.h"

namespace redoubt {
namespace {

/// Radians a second, sideways and upward; unequal, so that the aim does not settle into a circle.
constexpr Vec2 kWobbleRate{4.3f, 2.9f};
constexpr float kSecondsBetweenTaps = 1;
/// It spends no rounds where the gun does less than this share of its damage, nor on a shield beyond that many metres.
constexpr float kLeastDamage = 0.6f, kShieldRange = 18;
/// How close it walks to a defender, and to the bomb or the safe.
constexpr float kDefenderReach = 2.5f, kPrizeReach = 2;
/// Without this many metres of progress in that many seconds, it steps aside for as long.
constexpr float kProgress = 0.5f, kStuckSeconds = 1;

struct Job {
    Vec3 Place;
    float Reach;
};

// Looked up at each call, since a tap may have changed the weapon; do not keep the reference
// across steps.
WeaponBehavior& Gun() {
    return *PlayerAssets::Me->WeaponsComponent->CurrentWeaponBehaviorComponent;
}

std::vector<const DefendTower*> MannedTowers() {
    std::vector<const DefendTower*> towers;
    for (const Ref<DefendTower>& tower : GameManager::DefendTowers)
        if (tower->Owner().IsActive() && !tower->TerroristBot->IsDead()) towers.push_back(tower.Get());
    return towers;
}

// The bomb and the safe become jobs once no manned tower is left. Empty when nothing remains to
// do.
std::optional<Job> NearestJob(Vec3 from) {
    std::vector<Job> jobs;
    for (const DefendTower* tower : MannedTowers()) jobs.push_back({tower->Owner().Position(), kDefenderReach});
    if (jobs.empty())
        for (const Ref<SpecialTower>& prize : GameManager::SpecialTowers)
            if (prize->Owner().IsActive()) jobs.push_back({prize->Owner().Position(), kPrizeReach});
    if (jobs.empty()) return std::nullopt;
    return std::ranges::min(jobs, {}, [from](const Job& job) { return glm::distance(job.Place, from); });
}

bool IsOnTarget() {
    const std::optional<Hit> hit = PlayerAssets::Me->CastAim();
    return hit && hit->Target().Layer() == Layers::DefendTeamAttackTime;
}

} // namespace

void Autopilot::Fight(PlayedGame& game, float seconds, Skill skill) {
    game.Until("the strike to begin", [] { return GameManager::GameMode == GameMODE::Strike; });
    Autopilot pilot(game, skill);
    World& world = game.GetWorld();
    // Counts game time by steps, not real time. Infinity less a step is still infinity, so the
    // default lasts until the mode changes.
    for (; seconds > 0 && GameManager::GameMode == GameMODE::Strike; seconds -= Engine::kSteadyStep) {
        // The last drag must have arrived before the next one is measured.
        if (!world.Get<Input>().HasPendingEvents()) pilot.Think();
        game.Step();
    }
}

Autopilot::Autopilot(PlayedGame& game, Skill skill) : world_(game.GetWorld()), thumbs_(game), skill_(skill) {}

void Autopilot::Think() {
    const std::optional<Mark> mark = BestMark();
    const Vec3 heading = Heading();
    const float turn = skill_.TurnSpeed * Engine::kSteadyStep;
    if (mark)
        thumbs_.LookAt(Wobbled(*mark), turn);
    else if (heading != Vec3(0))
        thumbs_.LookAt(PlayerAssets::Me->Owner().Position() + heading, turn);
    // It stands still to shoot at an exposed body, but keeps walking when it sees just a shield,
    // which may open a line to the body.
    Walk(mark && mark->IsExposed ? Vec3(0) : heading);
    // The exact ray is tried first. The looser test keeps the trigger pulled while the wobble
    // carries the aim off the body.
    WorkTrigger(mark && (IsOnTarget() || SeemsOnTarget(*mark)));
    TendGun(mark.has_value());
}

/// An exposed body first, then a shield, each the nearest. Nearer towers are looked at first, so that the rays to those
/// beyond the nearest body are never cast.
std::optional<Autopilot::Mark> Autopilot::BestMark() const {
    const Vec3 eye = PlayerAssets::Me->Owner().Position();
    std::vector<const DefendTower*> towers = MannedTowers();
    std::ranges::stable_sort(towers, {}, [&](const DefendTower* tower) {
        return glm::distance(eye, tower->TerroristBot->Head->Position());
    });
    std::optional<Mark> shield;
    for (const DefendTower* tower : towers) {
        const std::optional<Mark> mark = MarkOn(*tower);
        if (mark && mark->IsExposed) return mark;
        // The towers are sorted, so the first shield found is the nearest; later ones do not
        // replace it.
        if (!shield) shield = mark;
    }
    return shield;
}

std::optional<Autopilot::Mark> Autopilot::MarkOn(const DefendTower& tower) const {
    const Vec3 eye = PlayerAssets::Me->Owner().Position();
    const BotDefenderTerrorist& defender = *tower.TerroristBot;
    const float distance = glm::distance(eye, defender.Head->Position());
    // The curve is read at the square of the distance's share of the range: 50 m with a range of
    // 100 reads it at 0.25. A weak shot rules the tower out only beyond the shield range.
    const float reach = distance / Gun().Tuning.range;
    if (Gun().Tuning.DamageCurve.Evaluate(reach * reach) <= kLeastDamage && distance > kShieldRange)
        return std::nullopt;

    std::optional<Mark> shield;
    // The chest comes before the head, and a body hit returns at once. A shield is just
    // remembered, because the other point may still be open.
    for (const Vec3 point : {defender.ChestCollider->WorldSolid().Centre, defender.Head->Position()}) {
        // The distance is measured to the head, so the extra metre lets the ray reach a chest that
        // lies slightly farther off.
        const auto hit =
            world_.Get<Physics>().Raycast(eye, point - eye, distance + 1, GameManager::Me->LayerAutoTrigger);
        if (!hit) continue;
        const BotBodyPart* part = hit->Target().Get<BotBodyPart>();
        if (part && !part->Bot->IsDead()) return Mark{point, true, distance};
        if (hit->Target().Get<DefendShield>() && distance < kShieldRange) shield = Mark{point, false, distance};
    }
    return shield;
}

Vec3 Autopilot::Wobbled(const Mark& mark) const {
    // Turns the angle into metres at the mark: 1.5 degrees at 20 m strays up to about 0.52 m
    // sideways and, halved below, 0.26 m upward.
    const Vec2 stray = glm::sin(kWobbleRate * world_.Time.Now) * glm::radians(skill_.Wobble) * mark.Distance;
    return mark.Point + PlayerAssets::Me->playerObj->Right() * stray.x + kUp * (stray.y / 2);
}

bool Autopilot::SeemsOnTarget(const Mark& mark) const {
    const Object& eye = PlayerAssets::Me->Owner();
    // Between two vectors of length 1, a small distance is nearly the angle in radians. A wobble
    // of 1.5 degrees allows about 0.052; a wobble of 0 allows nothing, which leaves the decision
    // to IsOnTarget.
    return glm::distance(eye.Forward(), Normalized(mark.Point - eye.Position())) < 2 * glm::radians(skill_.Wobble);
}

void Autopilot::WorkTrigger(bool wanted) {
    // While there is nothing to shoot at, the start moves along with the clock, so the reaction
    // time counts from the moment a target is there.
    if (!wanted) aimingSince_ = world_.Time.Now;
    const WeaponTuning& gun = Gun().Tuning;
    // Guns that fire once or in bursts per pull need a release in between, so the trigger
    // alternates from one call to the next.
    const bool mustLetGo = (gun.semiAuto || gun.burstFire) && thumbs_.IsPulling();
    thumbs_.Trigger(world_.Time.Now > aimingSince_ + skill_.Reaction && !mustLetGo);
}

void Autopilot::TendGun(bool inDanger) {
    const WeaponBehavior& gun = Gun();
    if (world_.Time.Now < tappedAt_ + kSecondsBetweenTaps || PlayerAssets::Me->IronsightsComponent->reloading) return;
    // With no rounds at all it changes the weapon. It reloads only with no mark in sight, rounds
    // in reserve and a clip less than half full: of 30, at 14 or fewer.
    const bool isDry = gun.bulletsLeft + gun.ammo == 0;
    const bool runsLow = !inDanger && gun.ammo > 0 && gun.bulletsLeft < gun.bulletsPerClip / 2;
    // The time is noted only if the tap succeeded; otherwise the next call tries again.
    if ((isDry || runsLow) && thumbs_.Tap(isDry ? "btnChangeWeapon" : "btnReload")) tappedAt_ = world_.Time.Now;
}

Vec3 Autopilot::Heading() {
    const Vec3 here = PlayerAssets::Me->playerObj->Position();
    const std::optional<Job> job = NearestJob(here);
    // Distances are level, so a prize above or below still counts as reached.
    if (!job || glm::length(Flat(job->Place - here)) < job->Reach) return Vec3(0);
    // Skips corners within half a metre, which give no useful direction. If none is left, or no
    // path was found, it heads straight for the job.
    for (const Vec3 corner : world_.Get<Navigation>().FindPath(here, job->Place))
        if (glm::length(Flat(corner - here)) > kProgress) return Normalized(Flat(corner - here));
    return Normalized(Flat(job->Place - here));
}

void Autopilot::Walk(Vec3 heading) {
    const Object& body = *PlayerAssets::Me->playerObj;
    // Standing still on purpose, or getting more than a metre from the last noted place, restarts
    // the stuck timer.
    if (heading == Vec3(0) || glm::distance(body.Position(), lastPlace_) > 2 * kProgress) {
        lastPlace_ = body.Position();
        stuckSince_ = world_.Time.Now;
    }
    // To the right first, and then to the left.
    const int tries = FloorToInt((world_.Time.Now - stuckSince_) / kStuckSeconds);
    if (tries > 0) heading = Euler(0, tries % 2 ? 90.0f : -90.0f, 0) * heading;
    // The stick works relative to the way the player faces, so the world heading is split into its
    // right and forward parts.
    thumbs_.Walk({glm::dot(heading, body.Right()), glm::dot(heading, body.Forward())});
}

} // namespace redoubt
