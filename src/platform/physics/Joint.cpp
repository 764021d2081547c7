/*
 * Records the base and the rest rotation of a joint, and keeps its Bullet counterpart only from
 * OnEnable to OnDisable.
 */
#include "platform/physics/Joint.h"

#include "platform/physics/BulletJoint.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/World.h"

namespace redoubt {

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::Connect(Collider& base) {
    base_ = base;
    // With the base at 30 degrees and this object at 50 about one axis, the rest is 20.
    rest_ = glm::inverse(base.Owner().Rotation()) * Owner().Rotation();
}

void Joint::OnEnable() {
    joint_ = std::make_unique<BulletJoint>(*this, System<Physics>().Bullet());
}

void Joint::OnDisable() {
    joint_.reset();
}

} // namespace redoubt
