/*
 * Sets up the Bullet world and decides which pairs of bodies it considers at all.
 */
#include "platform/physics/BulletWorld.h"

#include "platform/physics/BulletBody.h"
#include "platform/physics/Physics.h"

namespace redoubt {

BulletWorld::BulletWorld() {
    CollidingLayers.fill(kAllLayers);
    filter_.World = this;
    Dynamics.getPairCache()->setOverlapFilterCallback(&filter_);
    Dynamics.setGravity({0, -Physics::kGravity, 0});
    // Bullet then refreshes the boxes of active bodies only; BulletBody::Place updates those it
    // moves itself.
    Dynamics.setForceUpdateAllAabbs(false);
}

bool BulletWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const BulletBody& a = BulletBody::Of(*first);
    const BulletBody& b = BulletBody::Of(*second);
    // Only the first body's layer row is read, so the table has to be symmetric. Ignoring works
    // from either side.
    return (a.IsSimulated || b.IsSimulated) && (World->CollidingLayers[a.Layer] & MaskOf(b.Layer)) && !a.Ignores(b) &&
           !b.Ignores(a);
}

} // namespace redoubt
