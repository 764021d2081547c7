/*
 * Steers an object by means of one agent in Detour's crowd. SetDestination, Stop and Resume only
 * record an order; PrepareStep joins the crowd if need be, refreshes the agent's parameters and
 * passes the order on. MoveObject carries the crowd's result over to the object. The link between
 * the two is slot_, which is negative while the agent is not in the crowd; velocity then reads as
 * zero and the position as the object's own.
 */
#include "platform/navigation/NavAgent.h"

#include "platform/navigation/Crowd.h"
#include "platform/navigation/Navigation.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

constexpr float kHeight = 1.8f;
/// Metres within which it looks out for other agents, and for a short cut.
constexpr float kLookOut = 3, kLookAhead = 15;
/// Degrees a second.
constexpr float kTurnSpeed = 540;
/// An agent that has not gained this many metres in this many seconds pushes past the others for as long.
constexpr float kHeadway = 0.8f, kPatience = 1;
constexpr float kSlowestTurningSpeed = 0.1f;

dtCrowdAgentParams ParametersOf(const NavAgent& agent, bool givesWay) {
    dtCrowdAgentParams params{};
    params.radius = agent.Radius;
    params.height = kHeight;
    params.maxSpeed = agent.Speed;
    params.maxAcceleration = agent.Acceleration;
    params.collisionQueryRange = kLookOut;
    params.pathOptimizationRange = kLookAhead;
    params.updateFlags = DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (givesWay) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    return params;
}

} // namespace

void NavAgent::OnEnable() {
    System<Navigation>().agents_.push_back(this);
    destination_.reset();
    isStopped_ = false;
}

void NavAgent::OnDisable() {
    Navigation& navigation = System<Navigation>();
    // Resetting slot_ makes the next PrepareStep after enabling join anew from the object's
    // position.
    if (slot_ >= 0) navigation.crowd_->Agents.removeAgent(std::exchange(slot_, -1));
    std::erase(navigation.agents_, this);
}

void NavAgent::SetDestination(Vec3 destination) {
    destination_ = destination;
    hasNewOrder_ = true;
}

void NavAgent::Stop() {
    isStopped_ = hasNewOrder_ = true;
}

void NavAgent::Resume() {
    // Only an agent that was stopped needs its order sent again; an order already pending is kept.
    hasNewOrder_ |= std::exchange(isStopped_, false);
}

dtCrowdAgent* NavAgent::Member() const {
    return slot_ < 0 ? nullptr : System<Navigation>().crowd_->Agents.getEditableAgent(slot_);
}

Vec3 NavAgent::Velocity() const {
    const dtCrowdAgent* member = Member();
    return member ? glm::make_vec3(member->vel) : Vec3(0);
}

Vec3 NavAgent::NextPosition() const {
    const dtCrowdAgent* member = Member();
    return member ? System<Navigation>().OnGround(glm::make_vec3(member->npos)) : Owner().Position();
}

void NavAgent::SetNextPosition(Vec3 position) {
    dtCrowdAgent* member = Member();
    if (!member) return;
    Crowd& crowd = *System<Navigation>().crowd_;
    member->corridor.movePosition(&position.x, &crowd.Query, &crowd.Filter);
    // The corridor may stop short at the edge of the ground, so the agent takes the point it
    // reached, not the one asked for.
    std::copy_n(member->corridor.getPos(), 3, member->npos);
}

void NavAgent::PrepareStep(bool givesWay) {
    if (slot_ < 0) Join();
    dtCrowdAgent* member = Member();
    if (!member) return;
    // Detour's avoidance also shies from walls and slows at corners, so it is used only in company.
    member->params = ParametersOf(*this, !IsPushingThrough() && givesWay && member->nneis > 0);
    // Cleared only after IsPushingThrough has read it, since a new order also restarts that
    // method's clock.
    if (std::exchange(hasNewOrder_, false)) SendOrder();
}

/// Avoidance looks only a moment ahead, and would dither for ever before someone who stands in a narrow place.
bool NavAgent::IsPushingThrough() {
    const Vec3 position = glm::make_vec3(Member()->npos);
    const float now = Time().Now;
    // An agent with nowhere to go is not stuck, so its clock keeps restarting.
    if (hasNewOrder_ || isStopped_ || !destination_ || glm::distance(position, milestone_) > kHeadway) {
        milestone_ = position;
        milestoneTime_ = now;
    }
    // Blocked since second 10, it starts to push just after 11, and each further step without
    // headway extends that. If it gets ahead at 11.5, it still pushes until about 12.5.
    if (now - milestoneTime_ > kPatience) pushesUntil_ = now + kPatience;
    return now < pushesUntil_;
}

void NavAgent::Join() {
    Crowd& crowd = *System<Navigation>().crowd_;
    const auto place = crowd.Nearest(Owner().Position());
    // Too far from the mesh, it keeps its negative slot, and each PrepareStep tries again.
    if (!place) return;
    const dtCrowdAgentParams params = ParametersOf(*this, false);
    slot_ = crowd.Agents.addAgent(&place->Point.x, &params);
    // The new crowd agent knows nothing of a destination set before it joined.
    hasNewOrder_ = true;
}

void NavAgent::SendOrder() {
    Crowd& crowd = *System<Navigation>().crowd_;
    // Without a goal, or with one beyond kReach of the mesh, it is asked for zero velocity, which
    // replaces the old target and brakes it.
    const auto goal = destination_ && !isStopped_ ? crowd.Nearest(*destination_) : std::nullopt;
    if (goal)
        crowd.Agents.requestMoveTarget(slot_, goal->Polygon, &goal->Point.x);
    else
        crowd.Agents.requestMoveVelocity(slot_, glm::value_ptr(Vec3(0)));
}

void NavAgent::MoveObject() {
    if (slot_ < 0) return;
    Object& object = Owner();
    if (UpdatePosition) object.SetPosition(NextPosition());
    // A velocity near zero gives no dependable direction, so a slow agent keeps its rotation.
    // Otherwise it turns by at most 9 degrees in a frame of 1/60 second.
    const Vec3 heading = Flat(Velocity());
    if (UpdateRotation && glm::length(heading) > kSlowestTurningSpeed)
        object.SetRotation(RotateTowards(object.Rotation(), LookRotation(heading), kTurnSpeed * Time().Delta));
}

} // namespace redoubt
