/*
 * Arms a tower's soldier for a strike, turns his body and spine toward his enemy, and takes hits,
 * flashes and smoke. Reset sets up everything the other methods use, including the list of covers
 * he can hit. FixPosAndRot sets a target rotation, and LateUpdate brings aim_ nearer to it and
 * splits it between body and spine. Damage is passed on to his health bar, and death switches off
 * what belongs to a living defender.
 */
#include "battle/bots/BotDefenderTerrorist.h"

#include <algorithm>

#include "battle/base/DefendTower.h"
#include "battle/base/overlays/GUIDefenderHealth.h"
#include "battle/bots/DecisionGraphs.h"
#include "battle/bots/cover/StrikeCoverManager.h"
#include "battle/bots/cover/StrikerCover.h"
#include "battle/bots/gun/BotWeapon.h"
#include "battle/hud/WidgetStrike.h"
#include "foundation/CommonDB.h"
#include "game/GameManager.h"
#include "platform/core/Format.h"
#include "platform/physics/Physics.h"
#include "platform/scene/World.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/GUIManager.h"

namespace redoubt {
namespace {

/// The database gives health in hundredths.
constexpr float kHealthUnit = 0.01f;
/// Metres that a line of fire must be clear beyond a cover's exposed point.
constexpr float kClearance = 0.1f;
/// The share of the remaining turn that he makes each second.
constexpr float kTurnRate = 5;
constexpr float kReaimInterval = 0.2f;
constexpr float kSteepestAim = 40;

} // namespace

void BotDefenderTerrorist::Reset(const TowerData& dbTower, const ClientTower& tower) {
    const float difficulty = GameManager::Me->DynamicDifficulty;
    TowerID = Clamp(tower.ID, ClientTowerID::Rifle, ClientTowerID::Minigun);
    // Tower ids count from 1 and the tables from 0, so kind is one less. The animation layer, kind
    // + 1, is the id again.
    const int kind = static_cast<int>(TowerID) - 1;
    // A health of 15000 at difficulty 1.2 becomes 15000 * 0.01 * 1.2 = 180. The attack is scaled
    // by difficulty alone.
    BotBody::Reset(dbTower.Healths[tower.Level] * kHealthUnit * difficulty, kind,
                   dbTower.Attacks[tower.Level] * difficulty, kind, TowerID == ClientTowerID::Pistol);
    Owner().SetLocalRotation(kNoRotation);
    // Starts the aim from the new rotation; otherwise he would begin by turning from where he last
    // aimed.
    aim_ = Owner().Rotation();
    UseAnimationLayer(kind + 1);
    Barrier->SetActive(true);
    SetExposed(true);

    FirstShot = IsRevealed = false;
    EngagedChar = LastShooter = nullptr;
    BlindFinishTime = SmokeFinishTime = Time().Now;
    FindShootableCovers();
    ResetHealthBar(dbTower, tower);
    Graph->SetFloat("HideDuration", HideDuration);
    Graph->SetFloat("UnhideDuration", UnhideDuration);
    Graph->SetFloat("IncoverDuration", IncoverDuration);
    FixPosAndRot();
}

// The rays start at his head where it is now, so the list no longer fits if the tower is moved
// afterwards. Without a cover manager it stays empty, and he can engage no striker.
void BotDefenderTerrorist::FindShootableCovers() {
    ShootableCovers.clear();
    if (!StrikeCoverManager::Me) return;
    const Vec3 eye = Head->Position();
    for (const Ref<StrikerCover>& cover : StrikeCoverManager::Me->AllCovers) {
        const Vec3 line = cover->UnhiddenTrans->Position() - eye;
        const float distance = glm::length(line);
        if (distance <= Weapon->Range() &&
            !System<Physics>().Raycast(eye, line, distance + kClearance, GameManager::Me->LayerWorldCollision))
            ShootableCovers.push_back(cover);
    }
}

bool BotDefenderTerrorist::CanShootAt(const StrikerCover* cover) const {
    return cover &&
           std::ranges::any_of(ShootableCovers, [&](const Ref<StrikerCover>& known) { return known.Get() == cover; });
}

void BotDefenderTerrorist::ResetHealthBar(const TowerData& dbTower, const ClientTower& tower) {
    GUIDefenderHealth& bar = *MyTower->GuiDefenderHealth;
    bar.Anchor = Head->Position() + HealthPosOffset;
    bar.SetHealth(1);
    bar.lblName->Text = dbTower.Name;
    bar.icnRank->SpriteName = Format("rank {0}", tower.Level);
    bar.icnBlind->Owner().SetActive(false);
}

void BotDefenderTerrorist::SetExposed(bool exposed) {
    ChestCollider->Size = exposed ? AutoTrigChestBoxSize : RealChestBoxSize;
    ChestCollider->Center = exposed ? AutoTrigChestBoxCenter : RealChestBoxCenter;
}

void BotDefenderTerrorist::FixPosAndRot() {
    if (IsDead()) return;
    FixedQuat = Owner().Rotation();
    if (EngagedChar) {
        const Vec3 across = Flat(EngagedChar->Owner().Position() - Owner().Position());
        // The yaw comes from the bodies and the pitch from the difference in head height. An enemy
        // 20 m away whose head is 5 m lower gives about 14 degrees down.
        FixedQuat = LookRotation(across + kUp * (EngagedChar->Head->Position().y - Head->Position().y));
    }
    // Zero starts the turn in LateUpdate, which stops by itself once the duration has run out.
    FixedPosCoolDownTimer = 0;
}

void BotDefenderTerrorist::Update() {
    if (Time().Now > BlindFinishTime && MyTower->GuiDefenderHealth)
        MyTower->GuiDefenderHealth->icnBlind->Owner().SetActive(false);
}

void BotDefenderTerrorist::LateUpdate() {
    if (IsDead()) return;
    const float dt = Time().Delta;
    EngagingTimer += dt;
    if (FixedPosCoolDownTimer < FixedPosCoolDownDuration) {
        // At 0.02 s a frame this covers 5 * 0.02 = 0.1 of what is left of the turn, so he starts
        // fast and slows down.
        aim_ = Lerp(aim_, FixedQuat, kTurnRate * dt);
        FixedPosCoolDownTimer += dt;
        // The body takes the yaw alone, so that he stays upright when he aims down from the tower.
        Owner().SetRotation(Euler(0, YawOf(aim_ * kForward), 0));
    }
    // DeltaAngle makes an angle such as 350 into -10 before the clamp; without it a slight tilt
    // would be cut to 40.
    const float pitch = Clamp(DeltaAngle(0, EulerAngles(aim_).x), -kSteepestAim, kSteepestAim);
    // The pitch is added to the pose the spine has now, so the animation must set that pose anew
    // each frame, or the tilt would add up.
    Spine->SetRotation(AngleAxis(pitch, Owner().Right()) * Spine->Rotation());
    ShakeSpine();

    FixedRotTimer -= dt;
    if (FixedRotTimer >= 0) return;
    const std::string_view state = Graph->ActiveStateName();
    // While he shoots or rests between bursts, the target is renewed five times a second, so he
    // follows a moving enemy.
    if (EngagedChar && (state == defender_state::kShooting || state == defender_state::kShootingRest)) FixPosAndRot();
    FixedRotTimer = kReaimInterval;
}

void BotDefenderTerrorist::ApplyDamage(float damage, bool headShot, Character* shooter, Object* shooterTrans,
                                       Vec3 position, BotBodyPart::BodyMaterial bodyMat) {
    // Read before the base class takes off the damage, so that the steps below run once, on the
    // hit that kills, and not for later hits on the body.
    const bool wasDead = IsDead();
    ApplyDamageTime = Time().Now;
    LastShooter = shooter;
    BotBody::ApplyDamage(damage, headShot, shooter, shooterTrans, position, bodyMat);
    MyTower->GuiDefenderHealth->SetHealth(Fraction(HitPoints, MaxHitPoints));
    if (wasDead || !IsDead()) return;

    SetExposed(false);
    Barrier->SetActive(false);
    IsRevealed = false;
    // With an empty list CanShootAt refuses every cover.
    ShootableCovers.clear();
    MyTower->GuiDefenderHealth->Owner().SetActive(false);
    if (GUIManager::Me && GUIManager::Me->StrikeHUD) GUIManager::Me->StrikeHUD->DefenderKilled(headShot);
}

void BotDefenderTerrorist::MakeBlind(float lightPower) {
    // A new flash replaces the time left and does not add to it, so a weaker one can end the
    // blindness sooner. Smoke works the same way. Until both times have passed, AI_Shooting fires
    // blind.
    BlindFinishTime = Time().Now + lightPower;
    MyTower->GuiDefenderHealth->icnBlind->Owner().SetActive(true);
}

void BotDefenderTerrorist::MakeInsideSmoke(float smokeDuration) {
    SmokeFinishTime = Time().Now + smokeDuration;
}

} // namespace redoubt
