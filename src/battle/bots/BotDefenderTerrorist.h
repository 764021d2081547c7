#pragma once

#include <optional>
#include <vector>

#include "battle/bots/body/BotBody.h"
#include "foundation/record/ClientItems.h"
#include "platform/scene/Layer.h"

namespace redoubt {

class BoxCollider;
class DefendTower;
class StrikerCover;
struct Hit;
struct TowerData;

/// The soldier of a defence tower. He never walks: he rises from behind the tower's shield, fires a few bursts and
/// ducks again. His decision graph times the AI_ steps; they decide what happens.
class BotDefenderTerrorist final : public BotBody {
public:
    Ref<DefendTower> MyTower;
    LayerMask EnemyDetectionMask = 0;
    /// Seconds; copied into the decision graph at each reset.
    float HideDuration = 2, IncoverDuration = 0.5f, UnhideDuration = 1.5f;
    /// Generous while he is exposed, to help the aim; its real size in cover and in death.
    Ref<BoxCollider> ChestCollider;
    Vec3 RealChestBoxCenter{0}, RealChestBoxSize{0};
    Vec3 AutoTrigChestBoxCenter{0}, AutoTrigChestBoxSize{0};
    /// Keeps people from walking through him while he stands.
    Ref<Object> Barrier;

    ClientTowerID TowerID = ClientTowerID::None;
    /// He is alive and has opened fire in this strike.
    bool IsRevealed = false;
    /// The covers in his line of fire; found once at each reset.
    std::vector<Ref<StrikerCover>> ShootableCovers;

    /// Arms him for a strike. His tower must be in its place and switched on.
    void Reset(const TowerData& dbTower, const ClientTower& tower);
    bool CanShootAt(const StrikerCover* cover) const;
    /// For that many seconds from now his shots hurt nobody.
    void MakeBlind(float lightPower);
    void MakeInsideSmoke(float smokeDuration);
    /// Starts a turn toward the enemy.
    void FixPosAndRot();

    /// Says "OpenFire" while the strike runs, and "HoldFire" before and after it.
    void AI_CheckingOrders();
    void AI_SelectingEnemy();
    void AI_TakingAim();
    void AI_Shooting();
    void AI_FinishedShooting();
    void AI_TakingCover();
    void AI_ReloadFinished();

    void ApplyDamage(float damage, bool headShot, Character* shooter, Object* shooterTrans, Vec3 position,
                     BotBodyPart::BodyMaterial bodyMat) override;
    bool IsPlayer() const override { return false; }
    bool IsDefender() const override { return true; }
    bool IsStriker() const override { return false; }

    void Update() override;
    void LateUpdate() override;

private:
    void FindShootableCovers();
    void ResetHealthBar(const TowerData& dbTower, const ClientTower& tower);
    void SetExposed(bool exposed);
    std::optional<Hit> LookToward(const Character& other) const;
    bool Sees(const Character& other) const;
    bool WasHitByPlayerWithin(float seconds) const;
    bool KeepsEnemy() const;
    Character* NearestEnemy() const;
    bool HasLineOfFire() const;

    int FireCountBeforeHide = 1;
    float FixedRotTimer = 0;
    /// With a laser, the next shooting step only aims.
    bool FirstShot = false;
    float ApplyDamageTime = 0;
    Ref<Character> LastShooter;
    float BlindFinishTime = 0, SmokeFinishTime = 0;
    /// His feet take its yaw and his spine its pitch.
    Quat aim_ = kNoRotation;
};

} // namespace redoubt
