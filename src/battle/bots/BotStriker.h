#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "battle/bots/body/BotBody.h"
#include "battle/bots/cover/StrikerCover.h"

namespace redoubt {

class BotDefenderTerrorist;
class NavAgent;

/// One of the three places of the player's strike team. It runs from cover to cover near the player and fights from
/// there. Its decision graph times the AI_ steps; they decide what happens.
class BotStriker final : public BotBody {
public:
    /// Where an enemy is, seen from a cover's `OrientationTrans`.
    enum class EnemyOrient { Front, Back };

    /// Seconds in cover between two bursts.
    float EnemyFrntShootIntrvl = 0, EnemyBackShootIntrvl = 0;
    /// The joint whose animated rotation the upper body starts from, and the Euler angles added to it in each pose.
    Ref<Object> MainSpine;
    Vec3 WalkingSpineOffset{0}, CoverStandSpineOffset{0}, CoverStandLSpineOffset{0}, CoverStandRSpineOffset{0};
    Vec3 CoverSitSpineOffset{0}, ShootSpineOffset{0};
    /// Metres from its cover at which it has arrived, and that it may stray from walkable ground.
    float MinDist2FixedPoint = 0.3f;

    /// Its place in the team, 0 to 2.
    int BotNo = 0;
    /// Which of the player's strikers fills the place; -1 for none.
    int BotID = -1;
    int BotLevel = 0;
    /// The cover that it holds or runs to, and the one that a team move has reserved for it.
    Ref<StrikerCover> MyCover, MyLaterCover;
    EnemyOrient EngagedCharOrient = EnemyOrient::Front;

    /// Once, at start-up. Needs the player's record.
    void Initialize(int botNo);
    /// Puts that striker beside the player, or switches the object off for an id that names none.
    void Reset(int botID);

    /// Eases it to within `approx` metres or degrees of a pose.
    void SetFixPos(Vec3 position, float approx);
    void SetFixRot(Quat rotation, float approx);

    /// Sets out for the cover; null only gives up the present one.
    void OccupyNewCover(StrikerCover* newCover);
    /// Reserves a cover that it takes at its next decision, in place of any reserved before.
    void OccupyLater(StrikerCover* newCover);
    void FixStanceAndOrientation();

    void AI_SelectEnemyAndCover();
    /// Decides at once when a team move has reserved a cover.
    void AI_HeedOrder();
    /// Decides again on the way to a cover that the player has left behind.
    void AI_KeepUp();
    void AI_FirstCover();
    void AI_GoingToCover();
    void AI_FixPosAndRot();
    void AI_FixRotationForShooting();
    void AI_FixRotationForHiding();
    void AI_Hide();
    void AI_MainCoverInstant();
    /// Goes on to AI_MainCoverDelayed when the strike runs and a living enemy is in its line of fire.
    void AI_Engage();
    void AI_MainCoverDelayed();
    void AI_Shooting();
    void AI_Reloading();

    void ApplyDamage(float damage, bool headShot, Character* shooter, Object* shooterTrans, Vec3 position,
                     BotBodyPart::BodyMaterial bodyMat) override;
    bool IsPlayer() const override { return false; }
    bool IsDefender() const override { return false; }
    bool IsStriker() const override { return true; }

    void LateUpdate() override;

private:
    void HurtEnemy(float damage) override;
    bool HasRoomAt(Vec3 position) const;
    void PlaceBesidePlayer();
    void ReleaseLaterCover();
    void Settle();
    void StopSettling();
    void AimUpperBody();
    Quat SpineTarget(std::string_view state) const;

    BotDefenderTerrorist* Enemy() const;
    bool KeepsEnemy() const;
    std::vector<BotDefenderTerrorist*> Candidates() const;
    StrikerCover* CoverAgainst(const BotDefenderTerrorist& defender) const;
    Vec3 ToEnemy() const;
    Quat CoverFacing() const;
    Quat WalkingOrientation(float distanceSquared) const;
    void Steer(float distanceSquared);
    void KeepApart();
    void StayOnWalkableGround();

    std::array<Ref<BotDefenderTerrorist>, 20> DefenderBots;
    Ref<NavAgent> AgentComponent;
    /// Its axes are those of the walking animation.
    Ref<Object> HelperWalkForward;
    Vec3 SmoothedNormMoveVector{0};
    float WalkAnimSpeed = 0;
    Quat LatesWalkingOrientation = kNoRotation;
    /// How it stood before it turned out of its cover to shoot.
    Quat EndOfUnhideQuat = kNoRotation;
};

} // namespace redoubt
