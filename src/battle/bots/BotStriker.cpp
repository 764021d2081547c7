/*
 * Readies a striker beside the player, eases its body to a set place and rotation, bends its spine
 * to suit its posture, and deals and takes damage. Reset must run before the rest, since it picks
 * the kind and clears covers, enemy and targets. SetFixPos and SetFixRot only store a target and
 * restart a timer; LateUpdate then does the moving, and sets the spine after the body because the
 * aim is measured from there.
 */
#include "battle/bots/BotStriker.h"

#include "battle/base/DefendShield.h"
#include "battle/base/DefendTower.h"
#include "battle/bots/BotDefenderTerrorist.h"
#include "battle/bots/DecisionGraphs.h"
#include "battle/player/PlayerAssets.h"
#include "foundation/CommonDB.h"
#include "foundation/Funcs.h"
#include "game/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Physics.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

/// A striker goes into battle with this share of the health on its card.
constexpr float kHealthShare = 0.5f;
constexpr int kShieldBearer = 2;
constexpr int kUpperBodyLayer = 1, kFirstStrikerLayer = 2;
constexpr float kSpawnApprox = 0.1f;
/// Metres that it tries to start from anybody else.
constexpr float kElbowRoom = 0.85f;
constexpr int kMostSpawnDraws = 40;
/// Metres from the player's middle within which it looks for the ground.
constexpr float kGroundSearch = 3;
/// Shares a second.
constexpr float kSpineRate = 7, kWalkFade = 30;
/// Degrees that it leans forward for each unit of walking speed.
constexpr float kWalkingLean = 5;

} // namespace

void BotStriker::Initialize(int botNo) {
    BotNo = botNo;
    AgentComponent = Owner().Get<NavAgent>();
    // With both off, the agent leaves the body alone, and the striker's own code has to move and
    // turn it, as Settle does.
    AgentComponent->UpdatePosition = AgentComponent->UpdateRotation = false;
    HelperWalkForward = Owner().Child("HelperWalkForward");
    Reset(BotNo + 1);
}

void BotStriker::Reset(int botID) {
    const GameClient& client = GameManager::Client;
    // The id must fit both the skins and the player's saved strikers. Any other id, such as -1,
    // empties the slot: it still gives up its covers, then is switched off.
    const bool isKnown = botID >= 0 && botID < std::ssize(Skins) && botID < std::ssize(client.strikers_data);
    BotID = isKnown ? botID : -1;
    BotLevel = isKnown ? client.strikers_data[botID].RankLvl : 0;
    EngagedChar = nullptr;
    EngagingTimer = 0;
    ReleaseLaterCover();
    OccupyNewCover(nullptr);
    Owner().SetActive(isKnown);
    if (!isKnown) return;

    // Only the health is halved: 200 on the card gives 100 in battle, while the attack goes in
    // whole.
    BotBody::Reset(Funcs::StrkCurrentHealth(client, BotID) * kHealthShare, BotID,
                   Funcs::StrkCurrentAttack(client, BotID), BotID, BotID == kShieldBearer);
    PlaceBesidePlayer();
    UseAnimationLayer(kFirstStrikerLayer + BotID);
    // Both lists share their index, and a place without a tower gets null.
    for (size_t i = 0; i < DefenderBots.size(); ++i) {
        const DefendTower* tower = GameManager::DefendTowers[i].Get();
        DefenderBots[i] = tower ? tower->TerroristBot : nullptr;
    }
    SmoothedNormMoveVector = Vec3(0);
    WalkAnimSpeed = 0;
    LatesWalkingOrientation = EndOfUnhideQuat = Owner().Rotation();
    // Makes the present place and rotation the targets, so that it is not drawn back to those of
    // an earlier life. This has to follow PlaceBesidePlayer, which moves it.
    SetFixPos(Owner().Position(), kSpawnApprox);
    SetFixRot(Owner().Rotation(), kSpawnApprox);
    AgentComponent->SetEnabled(false);
    // Also brings the agent back after a death, when ApplyDamage switched it off.
    AgentComponent->SetEnabled(true);
}

bool BotStriker::HasRoomAt(Vec3 position) const {
    const auto isCloseTo = [&](const Object& other) {
        return glm::length(Flat(other.Position() - position)) < kElbowRoom;
    };
    // Only mates with a lower number are looked at, so strikers should be placed in the order of
    // their numbers; a later one then makes way for the earlier. Empty slots take no room.
    for (int i = 0; i < BotNo; ++i)
        if (const Ref<BotStriker>& mate = GameManager::StrikerBots[i];
            mate && mate->BotID >= 0 && isCloseTo(mate->Owner()))
            return false;
    return !isCloseTo(*PlayerAssets::Me->playerObj) &&
           System<Physics>().OverlapSphere(position, kElbowRoom / 2, GameManager::Me->LayerWorldCollision).empty();
}

void BotStriker::PlaceBesidePlayer() {
    if (!PlayerAssets::Me) return;
    const Vec3 player = PlayerAssets::Me->playerObj->Position();
    Vec3 position = player;
    // The first test is at the player's own spot and fails, so at least one draw is made. Each
    // falls within 1 m of him along both axes. If all 40 fail, the last one is used even though it
    // is crowded.
    for (int draw = 0; draw < kMostSpawnDraws && !HasRoomAt(position); ++draw)
        position = player + Vec3{Rng().Range(-1.0f, 1.0f), 0, Rng().Range(-1.0f, 1.0f)};
    // The ray starts half a metre up, so ground slightly above the drawn point is found too. If it
    // meets none, the striker stays at the player's height.
    const auto ground =
        System<Physics>().Raycast(position + kUp / 2.0f, -kUp, kGroundSearch, GameManager::Me->LayerWorldCollision);
    Owner().SetPosition(ground ? ground->Point : position);
}

void BotStriker::SetFixPos(Vec3 position, float approx) {
    FixedPos = position;
    FixedPosApprox = approx;
    FixedPosCoolDownTimer = 0;
}

void BotStriker::SetFixRot(Quat rotation, float approx) {
    FixedQuat = rotation;
    FixedRotApprox = approx;
    FixedRotCoolDownTimer = 0;
}

void BotStriker::StopSettling() {
    // Puts both timers past their durations, so Settle leaves the body alone until a new target is
    // set.
    FixedPosCoolDownTimer = 2 * FixedPosCoolDownDuration;
    FixedRotCoolDownTimer = 2 * FixedRotCoolDownDuration;
}

void BotStriker::LateUpdate() {
    if (IsDead()) return;
    EngagingTimer += Time().Delta;
    Settle();
    AimUpperBody();
}

void BotStriker::Settle() {
    Object& body = Owner();
    const float dt = Time().Delta;
    const auto advance = [&](float& timer, float duration) {
        // The curve gives a rate per second, read before the timer moves on: a value of 5 at 0.02
        // s covers 0.1 of the way left.
        const float share = dt * FixedPosURF.Evaluate(timer / duration);
        timer += dt;
        // This runs once for each of the two motions. At 0.02 s one takes away 0.6 of the walking
        // speed, and both together 0.84.
        WalkAnimSpeed = Lerp(WalkAnimSpeed, 0, kWalkFade * dt);
        return share;
    };
    // The timer runs only while the body is farther off than the tolerance, since advance is not
    // called otherwise.
    if (FixedPosCoolDownTimer < FixedPosCoolDownDuration && glm::distance(body.Position(), FixedPos) > FixedPosApprox)
        body.SetPosition(Lerp(body.Position(), FixedPos, advance(FixedPosCoolDownTimer, FixedPosCoolDownDuration)));
    if (FixedRotCoolDownTimer < FixedRotCoolDownDuration && AngleBetween(body.Rotation(), FixedQuat) > FixedRotApprox)
        body.SetRotation(Lerp(body.Rotation(), FixedQuat, advance(FixedRotCoolDownTimer, FixedRotCoolDownDuration)));
}

void BotStriker::AimUpperBody() {
    const std::string_view state = AnimatorComponent->CurrentState(kUpperBodyLayer);
    // Blends from its own stored rotation, not from the spine's, which the animation may have
    // changed since. The shake comes last, or SetRotation would wipe it out.
    SpineRotation = Lerp(SpineRotation, SpineTarget(state), kSpineRate * Time().Delta);
    Spine->SetRotation(SpineRotation);
    ShakeSpine();
}

Quat BotStriker::SpineTarget(std::string_view state) const {
    const Quat animated = MainSpine->Rotation();
    const bool isShooting = state.starts_with("Shooting");
    // With an enemy, these postures aim at him instead of following the animation. The line starts
    // above or below the spine at the height of the body's origin, so an enemy on level ground
    // gives a level aim.
    if (EngagedChar && (isShooting || state == "Cover Stand" || state == "Cover Crouch")) {
        // The animated roll is kept: it is the lean round a corner.
        const Vec3 line =
            EngagedChar->Owner().Position() - Vec3(Spine->Position().x, Owner().Position().y, Spine->Position().z);
        return LookRotation(line, animated * kUp) * Euler(ShootSpineOffset);
    }
    if (isShooting) return animated * Euler(ShootSpineOffset);
    // A walking speed of 2 adds 2 * 5 = 10 degrees of lean.
    if (state == "Walking") return animated * Euler(WalkingSpineOffset + kRight * (kWalkingLean * WalkAnimSpeed));
    if (state == "Cover Stand") return animated * Euler(CoverStandSpineOffset);
    if (state == "Cover Stand Left") return animated * Euler(CoverStandLSpineOffset);
    if (state == "Cover Stand Right") return animated * Euler(CoverStandRSpineOffset);
    // Stands for the crouch to either side as well, so it needs the prefix and not the whole name.
    if (state.starts_with("Cover Crouch")) return animated * Euler(CoverSitSpineOffset);
    return animated;
}

void BotStriker::HurtEnemy(float damage) {
    const BotDefenderTerrorist& defender = *Enemy();
    DefendShield& shield = *defender.MyTower->Shield;
    // While the defender is ducking, his shield takes the damage in his place until it is
    // destroyed. There must be an enemy with a tower when this is called.
    if (!shield.IsDestroyed() && defender.Graph->ActiveStateName() == defender_state::kTakingCover)
        shield.ApplyDamage(damage, shield.Owner().Position(), kUp);
    else
        BotBody::HurtEnemy(damage);
}

void BotStriker::ApplyDamage(float damage, bool headShot, Character* shooter, Object* shooterTrans, Vec3 position,
                             BotBodyPart::BodyMaterial bodyMat) {
    BotBody::ApplyDamage(damage, headShot, shooter, shooterTrans, position, bodyMat);
    // The base class has to take off the damage first, since this test depends on it. Later hits
    // on the body come through here again, so the steps below must bear repeating.
    if (!IsDead()) return;
    ReleaseLaterCover();
    OccupyNewCover(nullptr);
    AgentComponent->SetEnabled(false);
}

} // namespace redoubt
