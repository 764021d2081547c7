#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Layer.h"

namespace redoubt {

struct BulletBody;
struct BulletJoint;

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// Bullet's side of Physics. Every list is in order of arrival, so that equal games take equal steps.
struct BulletWorld {
    BulletWorld();

    btDefaultCollisionConfiguration Configuration;
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    btDiscreteDynamicsWorld Dynamics{&Dispatcher, &Broadphase, &Solver, &Configuration};

    std::vector<BulletBody*> Statics, Movers;
    /// The simulated ones among the movers at the last step, parents before their children.
    std::vector<BulletBody*> Simulated;
    std::vector<BulletJoint*> Joints;
    std::array<LayerMask, 32> CollidingLayers;

private:
    /// Pairs two bodies only when one is simulated and their layers collide.
    struct PairFilter : btOverlapFilterCallback {
        const BulletWorld* World = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    };

    PairFilter filter_;
};

} // namespace redoubt
