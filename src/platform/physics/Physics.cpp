#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/physics/BulletBody.h"
#include "platform/physics/BulletJoint.h"
#include "platform/physics/Contacts.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

int Depth(const BulletBody* body) {
    int depth = 0;
    for (const Object* object = &body->Shape.Owner(); object; object = object->Parent()) ++depth;
    return depth;
}

/// The layers that some simulated body collides with.
LayerMask LayersInReach(const BulletWorld& bullet) {
    LayerMask layers = 0;
    for (const BulletBody* body : bullet.Movers)
        if (body->WantsSimulation()) layers |= bullet.CollidingLayers[body->Shape.Owner().Layer()];
    return layers;
}

void PrepareMovers(BulletWorld& bullet) {
    const LayerMask inReach = LayersInReach(bullet);
    bullet.Simulated.clear();
    for (BulletBody* body : bullet.Movers) {
        const bool simulated = body->WantsSimulation();
        if (simulated || (inReach & MaskOf(body->Shape.Owner().Layer())))
            body->PrepareStep();
        else if (body->Body)
            body->Leave();

        if (simulated)
            bullet.Simulated.push_back(body);
        else if (Rigidbody* driver = body->Driver.Get())
            driver->Velocity = driver->AngularVelocity = Vec3(0);
    }
    // Each depth is a walk up the tree, so it is found once a body rather than at every comparison.
    std::vector<std::pair<int, BulletBody*>> byDepth;
    byDepth.reserve(bullet.Simulated.size());
    for (BulletBody* body : bullet.Simulated) byDepth.emplace_back(Depth(body), body);
    std::ranges::stable_sort(byDepth, {}, &std::pair<int, BulletBody*>::first);
    std::ranges::transform(byDepth, bullet.Simulated.begin(), &std::pair<int, BulletBody*>::second);
}

/// Bullet pairs bodies as they join, so a changed rule reaches the simulated ones when they join again.
void Rejoin(BulletBody* body) {
    if (body && body->IsSimulated) body->Leave();
}

} // namespace

Physics::Physics(World& world) : world_(world), bullet_(std::make_unique<BulletWorld>()) {}

Physics::~Physics() = default;

void Physics::SetCollidingLayers(int layer, LayerMask others) {
    auto& table = bullet_->CollidingLayers;
    for (size_t other = 0; other < table.size(); ++other)
        table[other] = others & MaskOf(other) ? table[other] | MaskOf(layer) : table[other] & ~MaskOf(layer);
    table.at(static_cast<size_t>(layer)) = others;
    for (BulletBody* body : bullet_->Movers) Rejoin(body);
}

void Physics::IgnoreCollision(const Collider& a, const Collider& b) {
    BulletBody* first = BulletBody::Of(&a);
    BulletBody* second = BulletBody::Of(&b);
    if (!first || !second) return;
    first->Ignored.emplace_back(&second->Shape);
    Rejoin(first->IsSimulated ? first : second);
}

void Physics::Step() {
    BulletWorld& bullet = *bullet_;
    PrepareMovers(bullet);
    if (bullet.Simulated.empty()) return;
    for (BulletJoint* joint : bullet.Joints) joint->PrepareStep();

    bullet.Dynamics.stepSimulation(Clock::kFixedStep, /*maxSubSteps=*/0);

    for (BulletBody* body : bullet.Simulated) {
        body->FinishStep();
        body->Show(1);
    }
    RaiseCollisionNotices(bullet);
}

void Physics::Interpolate() {
    // All are read before any is written: showing a parent moves its children's objects too.
    for (BulletBody* body : bullet_->Simulated)
        if (body->WantsSimulation()) body->FollowObject();
    for (BulletBody* body : bullet_->Simulated)
        if (body->WantsSimulation()) body->Show(world_.Time.FixedBlend);
}

} // namespace redoubt
