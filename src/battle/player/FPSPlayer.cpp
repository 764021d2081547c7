/*
 * Fills the player's health, shield and armour when a strike starts, then drains them hit by hit.
 * Loading has to run first, because it connects the screen parts and refills the pools that the
 * damage code reads. Each hit ends in exactly one pool, and nothing spills over into the next.
 * Apart from that, the fixed step decides whether the sights are up, and the frame update brings
 * slowed time back to normal.
 */
#include "battle/player/FPSPlayer.h"

#include "battle/base/DefendTower.h"
#include "battle/hud/GUIHitmanager.h"
#include "battle/player/PlayerAssets.h"
#include "battle/player/Readouts.h"
#include "battle/player/controls/InputControl.h"
#include "battle/player/equipment/Equipment.h"
#include "battle/player/motion/Ironsights.h"
#include "battle/player/motion/SmoothMouseLook.h"
#include "battle/player/weapons/PlayerWeapons.h"
#include "battle/player/weapons/WeaponBehavior.h"
#include "foundation/CommonDB.h"
#include "game/GameManager.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

constexpr float kTutorialHitPoints = 1000;
/// The cosine of the widest angle from straight ahead that the shield covers.
constexpr float kShieldCover = 0.9f;
/// Slowed time speeds up by this much a second, and snaps to normal from this scale on.
constexpr float kTimeRecovery = 3, kNearlyNormalTime = 0.95f;

void ShowShields(bool shown) {
    for (const Ref<WeaponBehavior>& weapon : PlayerAssets::Me->WeaponsComponent->weaponOrder)
        if (weapon && weapon->ShieldObject) weapon->ShieldObject->SetActive(shown);
}

} // namespace

void FPSPlayer::LoadDataFromServer() {
    PlayerAssets& rig = *PlayerAssets::Me;
    const GameClient& client = GameManager::Client;
    readouts::Connect(rig);
    rig.MouseLookComponent->JustStartingTheBattle(NearestTower());

    Reset(GameManager::TutorialIsRunning() ? kTutorialHitPoints
                                           : CommonDB::PlayerHealth(CommonDB::PlayerLevel(client)));
    ShieldHitPoint = ShieldMaxHitPoint;
    KevlarPercent = Fraction(client.kevlar_percent, 100);
    // A shield that broke earlier was hidden, so it has to be shown again along with its refilled
    // pool.
    ShowShields(true);

    zoomed = false;
    rig.InputComponent->Clear();
    rig.IronsightsComponent->Reset();
    UpdateGUI();
}

Vec3 FPSPlayer::NearestTower() const {
    const Vec3 eye = PlayerAssets::Me->CameraObj->Position();
    // Stays at the world's origin when no tower is active.
    Vec3 nearest(0);
    float least = kInfinity;
    for (const Ref<DefendTower>& tower : GameManager::DefendTowers) {
        if (!tower || !tower->Owner().IsActive()) continue;
        const float distance = glm::distance(tower->TargetPosition(), eye);
        if (distance >= least) continue;
        least = distance;
        nearest = tower->TargetPosition();
    }
    return nearest;
}

float FPSPlayer::ArmorCapacity() {
    return EquipmentProp2(EquiptData::kArmour);
}

void FPSPlayer::UpdateGUI() const {
    readouts::ShowHealth(HitPoints, ArmorCapacity() * KevlarPercent);
}

void FPSPlayer::ApplyDamage(float damage, bool headShot, Character* shooter, Object* shooterTrans, Vec3 position,
                            BotBodyPart::BodyMaterial bodyMat) {
    if (IsDead()) return;
    PlayerAssets& rig = *PlayerAssets::Me;
    // A hit on the shield ends here, with no hit mark and no loss of armour or health. Without a
    // shooter's object there is no direction to test, so such a hit goes straight to the armour or
    // body.
    if (shooterTrans && ShieldFaces(shooterTrans->Position())) return HitShield(damage);
    if (shooterTrans && rig.Hitmanager) rig.Hitmanager->Hit(shooterTrans->Position());

    // However little armour is left, it takes the whole hit.
    if (KevlarPercent > 0)
        KevlarPercent = Clamp01(KevlarPercent - damage / ArmorCapacity());
    else
        Character::ApplyDamage(damage, headShot, shooter, shooterTrans, position, bodyMat);
    HitPoints = std::max(HitPoints, 0.0f);
    UpdateGUI();

    // The dead are turned away at the top, so later hits do not end the battle a second time.
    if (!IsDead()) return;
    rig.WeaponsComponent->Finish();
    readouts::ReportDeath();
}

bool FPSPlayer::ShieldFaces(Vec3 shooter) const {
    const PlayerAssets& rig = *PlayerAssets::Me;
    const Ref<WeaponBehavior>& weapon = rig.WeaponsComponent->CurrentWeaponBehaviorComponent;
    // A cosine of 0.9 is about 26 degrees to either side of straight ahead. Reloading lowers this
    // cover, and so does switching to a gun without a shield.
    return weapon && weapon->ShieldObject && ShieldHitPoint > 0 && !rig.IronsightsComponent->reloading &&
           glm::dot(Owner().Forward(), Normalized(shooter - Owner().Position())) > kShieldCover;
}

void FPSPlayer::HitShield(float damage) {
    PlayerSparkEffect->SetActive(true);
    ShieldHitPoint -= damage;
    // The breaking hit is absorbed whole: with 5 points left, a hit of 30 leaves -25 and the body
    // loses nothing. A pool at or below 0 then fails the test in ShieldFaces until the next load.
    if (ShieldHitPoint > 0) return;
    PlayerSparkEffectBig->SetActive(true);
    ShowShields(false);
}

void FPSPlayer::FixedUpdate() {
    const PlayerAssets& rig = *PlayerAssets::Me;
    const Ref<WeaponBehavior>& weapon = rig.WeaponsComponent->CurrentWeaponBehaviorComponent;
    zoomed = rig.InputComponent->zoomHold && weapon && weapon->Tuning.canZoom && !rig.IronsightsComponent->reloading;
}

void FPSPlayer::Update() {
    float& scale = GetWorld().Time.Scale;
    // A scale of 0 is a pause, which must not be eased back into motion here.
    if (scale <= 0) return;
    // From 0.5, a step of 0.02 s gives 0.56. A scale above 1 drops to 1 at once.
    scale = scale < kNearlyNormalTime ? MoveTowards(scale, 1, kTimeRecovery * Time().Delta) : 1;
}

} // namespace redoubt
