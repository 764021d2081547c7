#pragma once

#include <memory>

#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"

namespace redoubt {

class Joint;

/// Bullet's side of an enabled joint. Its constraint exists only while both bodies are simulated.
struct BulletJoint {
    BulletJoint(const Joint& joint, BulletWorld& world);
    ~BulletJoint();

    void PrepareStep();
    void ReleaseIfHolding(const btRigidBody& body);

private:
    void Hold(const BulletBody& base, const BulletBody& limb);
    void Release();

    const Joint& joint_;
    BulletWorld& world_;
    Ref<Collider> limb_;
    std::unique_ptr<btTypedConstraint> constraint_;
};

} // namespace redoubt
