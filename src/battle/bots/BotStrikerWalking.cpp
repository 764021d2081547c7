#include <cmath>

#include "battle/bots/BotStriker.h"
#include "game/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/StateMachine.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

constexpr int kAvoidancePriority = 50;
/// Squared distances to the cover: near a low one, near a tall one, and far enough to face anywhere.
constexpr float kNearLowSquared = 1, kNearTallSquared = 2, kFarSquared = 9;
constexpr float kSlowestWalk = 0.7f, kFastestWalk = 2;
/// Below this squared length the smoothed direction is no direction.
constexpr float kStandingSquared = 0.05f;
/// The shares by which direction, facing and speed approach their goals in a sixtieth of a second.
constexpr float kSteerShare = 0.15f, kTurnShare = 0.09f, kSpeedShare = 0.3f;
/// Metres a second at which a body that cuts a corner is kept off the wall.
constexpr float kSlideSpeed = 4;
/// Metres a second; less than the slowest walk, so that a mate never blocks the way.
constexpr float kPartingSpeed = 0.7f;

float ShareOfFrame(float sharePerSixtieth, float dt) {
    return 1 - std::pow(1 - sharePerSixtieth, 60 * dt);
}

} // namespace

void BotStriker::OccupyNewCover(StrikerCover* newCover) {
    if (newCover == MyCover.Get()) return;
    if (MyCover) MyCover->UnOccupy();
    MyCover = newCover;
    if (!newCover) return;
    newCover->Occupy(*this);
    StopSettling();
    AgentComponent->AvoidancePriority = kAvoidancePriority;
    AgentComponent->Resume();
    AgentComponent->SetDestination(newCover->Owner().Position());
    AnimatorComponent->SetBool("InsideCover", false);
    FixStanceAndOrientation();
    Graph->SendEvent("FallBack");
}

void BotStriker::OccupyLater(StrikerCover* newCover) {
    if (!newCover || IsDead()) return;
    ReleaseLaterCover();
    MyLaterCover = newCover;
    newCover->Occupy(*this);
}

void BotStriker::ReleaseLaterCover() {
    if (MyLaterCover && MyLaterCover != MyCover) MyLaterCover->UnOccupy();
    MyLaterCover = nullptr;
}

void BotStriker::AI_GoingToCover() {
    if (IsDead() || !MyCover) return;
    Animator& animator = *AnimatorComponent;
    const float squared = SquaredDistance(MyCover->Owner().Position(), Owner().Position());
    animator.SetBool("NearCover", squared < (MyCover->IsLow() ? kNearLowSquared : kNearTallSquared));
    if (animator.GetBool("InsideCover") || squared < MinDist2FixedPoint * MinDist2FixedPoint) {
        animator.SetBool("InsideCover", true);
        AgentComponent->Stop();
        return Graph->SendEvent("ReachedCover");
    }
    Steer(squared);
    animator.SetFloat("RemainDist", squared / 3);
    animator.SetFloat("VSpeed", glm::dot(HelperWalkForward->Forward(), SmoothedNormMoveVector) * WalkAnimSpeed);
    animator.SetFloat("HSpeed", glm::dot(HelperWalkForward->Right(), SmoothedNormMoveVector) * WalkAnimSpeed);
    KeepApart();
    StayOnWalkableGround();
}

void BotStriker::Steer(float distanceSquared) {
    const float dt = Time().Delta;
    SmoothedNormMoveVector =
        Lerp(SmoothedNormMoveVector, Normalized(Flat(AgentComponent->Velocity())), ShareOfFrame(kSteerShare, dt));
    float speed = 0;
    if (glm::dot(SmoothedNormMoveVector, SmoothedNormMoveVector) > kStandingSquared) {
        LatesWalkingOrientation = WalkingOrientation(distanceSquared);
        Owner().SetRotation(Lerp(Owner().Rotation(), LatesWalkingOrientation, ShareOfFrame(kTurnShare, dt)));
        speed = Clamp(distanceSquared / kFarSquared, kSlowestWalk, kFastestWalk);
    }
    WalkAnimSpeed = Lerp(WalkAnimSpeed, speed, ShareOfFrame(kSpeedShare, dt));
}

Quat BotStriker::WalkingOrientation(float distanceSquared) const {
    const bool isFar = distanceSquared > kFarSquared;
    if (EngagedChar && (isFar || EngagedCharOrient == EnemyOrient::Front)) return LookRotation(ToEnemy());
    return isFar ? LookRotation(SmoothedNormMoveVector) : CoverFacing();
}

/// Agents only avoid a collision to come; those who run side by side must also be eased apart.
void BotStriker::KeepApart() {
    for (const Ref<BotStriker>& mate : GameManager::StrikerBots) {
        if (!mate || mate.Get() == this || mate->BotID < 0 || mate->IsDead()) continue;
        const Vec3 away = Flat(Owner().Position() - mate->Owner().Position());
        if (glm::length(away) < 2 * AgentComponent->Radius)
            Owner().SetPosition(Owner().Position() + Normalized(away) * kPartingSpeed * Time().Delta);
    }
}

/// The animation carries the body, and the agent is kept with it. Where the body strays, it is eased back.
void BotStriker::StayOnWalkableGround() {
    Object& body = Owner();
    AgentComponent->SetNextPosition(body.Position());
    const Vec3 allowed = AgentComponent->NextPosition();
    body.SetPosition(
        MoveTowards({body.Position().x, allowed.y, body.Position().z}, allowed, kSlideSpeed * Time().Delta));
    if (glm::distance(allowed, body.Position()) <= MinDist2FixedPoint) return;
    SetFixPos(allowed, 0);
    SetFixRot(LatesWalkingOrientation, 0);
}

} // namespace redoubt
