#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

struct dtCrowdAgent;

namespace redoubt {

/// Finds its way to a destination, round obstacles and other agents. It starts afresh from its object's position, with
/// no destination, whenever it is enabled. Far from walkable ground it stands still.
class NavAgent final : public Component {
public:
    /// Metres a second, and metres a second squared.
    float Speed = 3.5f, Acceleration = 12;
    /// The room it keeps from other agents.
    float Radius = 0.4f;
    /// An agent whose number is lower than every other's does not give way.
    int AvoidancePriority = 50;
    /// Whether it moves and turns its object. With both off it only advises: see Velocity and SetNextPosition.
    bool UpdatePosition = true, UpdateRotation = true;

    void SetDestination(Vec3 destination);
    /// Brakes and keeps the destination.
    void Stop();
    void Resume();

    /// The velocity with which it follows its path and avoids others.
    Vec3 Velocity() const;
    /// Where the agent has got to, on the ground.
    Vec3 NextPosition() const;
    /// Moves the agent toward a nearby position as far as the walkable ground allows.
    void SetNextPosition(Vec3 position);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;

    /// Null while it is not on the mesh.
    dtCrowdAgent* Member() const;
    void PrepareStep(bool givesWay);
    bool IsPushingThrough();
    void Join();
    void SendOrder();
    void MoveObject();

    int slot_ = -1;
    std::optional<Vec3> destination_;
    bool isStopped_ = false;
    bool hasNewOrder_ = false;
    /// Where and when it last got ahead, and until when it ignores the others.
    Vec3 milestone_{0};
    float milestoneTime_ = 0, pushesUntil_ = 0;
};

} // namespace redoubt
