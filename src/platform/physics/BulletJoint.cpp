/*
 * Ties the collider on a joint's own object to the joint's base with a Bullet hinge or cone.
 * PrepareStep keeps trying until both bodies are simulated, and BulletBody::Leave has the
 * constraint released before either body goes, after which a later step can make it again.
 */
#include "platform/physics/BulletJoint.h"

#include "platform/physics/BulletBody.h"
#include "platform/physics/Joint.h"
#include "platform/scene/Object.h"

namespace redoubt {
namespace {

/// Bullet's hinges turn about z and its cones open around x; ours do so about x and around y.
Quat BulletAxes(bool isHinge) {
    // A quarter turn about y lays Bullet's z along our x; one about z lays its x along our y.
    return isHinge ? Euler(0, 90, 0) : Euler(0, 0, 90);
}

btTransform FrameIn(const Solid& body, Vec3 pivot, Quat axes) {
    // The pivot goes from world space into the body's own: for an unturned body at (1, 2, 0), a
    // pivot at (1, 3, 0) becomes (0, 1, 0).
    return ToBullet(glm::inverse(body.Rotation) * (pivot - body.Centre), axes);
}

} // namespace

BulletJoint::BulletJoint(const Joint& joint, BulletWorld& world)
    : joint_(joint), world_(world), limb_(joint.Owner().Get<Collider>()) {
    world.Joints.push_back(this);
}

BulletJoint::~BulletJoint() {
    Release();
    std::erase(world_.Joints, this);
}

// Reads the state and pose that BulletBody::PrepareStep refreshes, so the bodies have to be
// prepared first.
void BulletJoint::PrepareStep() {
    if (constraint_) return;
    const BulletBody* limb = BulletBody::Of(limb_.Get());
    if (!limb || !limb->IsSimulated) return;
    const BulletBody* base = BulletBody::Of(joint_.base_.Get());
    if (base && base->IsSimulated) Hold(*base, *limb);
}

void BulletJoint::Hold(const BulletBody& base, const BulletBody& limb) {
    const Vec3 pivot = joint_.Owner().Position();
    const Quat axes = BulletAxes(joint_.IsHinge);
    // The base's frame is turned to the middle of the range, so that the limits can be symmetric:
    // a middle of 60 degrees about x with a swing of 60 lets a hinge go from 0 to 120.
    const btTransform inBase = FrameIn(base.Placed, pivot, joint_.rest_ * Euler(joint_.Middle) * axes);
    const btTransform inLimb = FrameIn(limb.Placed, pivot, axes);
    const float swing = glm::radians(joint_.Swing);
    if (joint_.IsHinge) {
        auto hinge = std::make_unique<btHingeConstraint>(*base.Body, *limb.Body, inBase, inLimb);
        hinge->setLimit(-swing, swing);
        constraint_ = std::move(hinge);
    } else {
        auto cone = std::make_unique<btConeTwistConstraint>(*base.Body, *limb.Body, inBase, inLimb);
        cone->setLimit(swing, swing, glm::radians(joint_.Twist));
        constraint_ = std::move(cone);
    }
    // If linked bodies could collide, any overlap at the pivot would push them apart against the
    // joint.
    world_.Dynamics.addConstraint(constraint_.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
}

void BulletJoint::ReleaseIfHolding(const btRigidBody& body) {
    if (constraint_ && (&constraint_->getRigidBodyA() == &body || &constraint_->getRigidBodyB() == &body)) Release();
}

void BulletJoint::Release() {
    // Bullet's world keeps a plain pointer to the constraint, so it is removed there before it is
    // destroyed.
    if (constraint_) world_.Dynamics.removeConstraint(constraint_.get());
    constraint_.reset();
}

} // namespace redoubt
