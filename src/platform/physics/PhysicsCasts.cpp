/*
 * Answers casts and overlaps by testing the solids of colliders one at a time. Raycast and
 * CapsuleCast set up a path of unit direction and hand Nearest a test for a single solid. Nearest
 * takes the static candidates from Bullet's broadphase, then goes through the movers itself at the
 * pose their objects have now. The tests leave the hit's Shape null, and Nearest fills it in.
 */
#include <LinearMath/btAabbUtil2.h>

#include "platform/physics/BulletBody.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Object.h"

namespace redoubt {
namespace {

/// A ray starts this far behind its origin, so that it hits a surface that the origin lies on.
constexpr float kBackStep = 0.002f;
/// Stands for a ray of unlimited length.
constexpr float kLongestCast = 10'000;

// The radius of a sphere about the centre that encloses the solid. A capsule with half size (0, 1,
// 0) and radius 0.5 gives 1.5.
float OuterRadius(const Solid& solid) {
    return glm::length(solid.HalfSize) + solid.Radius;
}

/// The part of a ray within `reach` of a solid's centre and no farther along than `length`; empty when From >= To.
struct Stretch {
    float From = 0, To = 0;
};

// Takes `reach` to either side of the point nearest the centre, which is never less than the true
// chord. A centre 10 along the ray with reach 2 and length 11 gives 8 to 11. A centre 5 behind the
// origin gives 0 to -3, which is empty.
Stretch StretchNear(const Ray& ray, float length, Vec3 centre, float reach) {
    const float along = glm::dot(centre - ray.Origin, ray.Direction);
    const Vec3 aside = centre - ray.At(along);
    if (glm::dot(aside, aside) > reach * reach) return {};
    return {std::max(along - reach, 0.0f), std::min(along + reach, length)};
}

/// Bullet's general ray test rounds a box's edges and is a centimetre out on a large one; its slab test is exact.
std::optional<Hit> RayAgainstBox(const Ray& ray, float length, const Solid& box) {
    const Quat toLocal = glm::inverse(box.Rotation);
    btScalar fraction = 1;
    btVector3 normal(0, 0, 0);
    const bool met =
        btRayAabb(ToBullet(toLocal * (ray.Origin - box.Centre)), ToBullet(toLocal * (ray.At(length) - box.Centre)),
                  ToBullet(-box.HalfSize), ToBullet(box.HalfSize), fraction, normal);
    // The normal stays zero when the ray starts inside the box, which counts as no hit.
    if (!met || normal.isZero()) return {};
    // btRayAabb names the axis of the face but not its side.
    const Vec3 axis = box.Rotation * FromBullet(normal);
    // The normal is turned to face against the ray. The fraction is of the whole length: 0.25 of 8
    // m is a hit at 2 m.
    return Hit{nullptr, ray.At(fraction * length), glm::dot(axis, ray.Direction) > 0 ? -axis : axis, fraction * length};
}

std::optional<Hit> RayAgainstRound(const Ray& ray, Stretch stretch, const Solid& solid) {
    // Raycast has already moved the origin back by 2 mm, so a ray set head on against a surface
    // starts that far off it. Only an origin within 0.2 mm of the solid is taken to start inside.
    if (glm::distance(solid.ClosestPoint(ray.Origin), ray.Origin) < kBackStep / 10) return {};
    // Bullet wants the full distance between the centres of the end spheres, along y.
    const btCapsuleShape shape(solid.Radius, 2 * solid.HalfSize.y);
    const btTransform from = ToBullet(ray.At(stretch.From), kNoRotation);
    const btTransform to = ToBullet(ray.At(stretch.To), kNoRotation);
    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &object, &shape, ToBullet(solid.Centre, solid.Rotation), result);
    if (!result.hasHit()) return {};
    // Bullet's fraction covers only the stretch: 0.25 of a stretch from 8 to 12 is a distance of
    // 9.
    const float distance = Lerp(stretch.From, stretch.To, result.m_closestHitFraction);
    return Hit{nullptr, ray.At(distance), FromBullet(result.m_hitNormalWorld), distance};
}

std::optional<Hit> RayAgainst(const Ray& ray, float length, const Solid& solid) {
    // Without the added kBackStep, a head-on ray that ends exactly on a sphere's surface would
    // have From equal to To and be dropped.
    const Stretch stretch = StretchNear(ray, length, solid.Centre, OuterRadius(solid) + kBackStep);
    if (stretch.From >= stretch.To) return {};
    return solid.IsBox() ? RayAgainstBox(ray, length, solid) : RayAgainstRound(ray, stretch, solid);
}

std::optional<Hit> SweepAgainst(const Solid& swept, const Ray& path, float length, const Solid& solid) {
    // The two can touch only where their enclosing spheres meet, hence the sum. The stretch just
    // rules solids out here; the sweep covers the whole path, so its fraction is multiplied by
    // `length`.
    const Stretch stretch = StretchNear(path, length, solid.Centre, OuterRadius(solid) + OuterRadius(swept));
    if (stretch.From >= stretch.To) return {};
    const btTransform from = ToBullet(path.Origin, swept.Rotation);
    const btTransform to = ToBullet(path.At(length), swept.Rotation);
    btCollisionObject object;
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(MakeBulletShape(swept).get(), from, to, &object, MakeBulletShape(solid).get(),
                                        ToBullet(solid.Centre, solid.Rotation), result, 0);
    if (!result.hasHit()) return {};
    return Hit{nullptr, FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
               result.m_closestHitFraction * length};
}

/// Visits the static colliders whose bounds a box of half size `reach` meets on its way along a ray.
template <class Visit>
struct StaticsOnPath : btBroadphaseRayCallback {
    StaticsOnPath(const Ray& path, float length, LayerMask mask, Visit& visit) : Mask(mask), Visitor(visit) {
        for (int axis = 0; axis < 3; ++axis) {
            // The large value stands in for 1 / 0 on an axis along which the path does not move. A
            // direction of (0, -1, 0) has only its y sign set.
            m_rayDirectionInverse[axis] = path.Direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / path.Direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0;
        }
        // In metres, because the direction has length 1. It stays at the full length even after a
        // nearer hit is found.
        m_lambda_max = length;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const BulletBody& body = BulletBody::Of(*proxy);
        // Movers are left out because Nearest visits them itself; one that is in the broadphase
        // would otherwise be tested twice.
        if (body.Shape.IsStatic && (Mask & MaskOf(body.Layer))) Visitor(body.Shape, body.Placed);
        return true;
    }

    LayerMask Mask;
    Visit& Visitor;
};

/// The nearest hit that `test(length, solid)` finds among the colliders near a path.
template <class Test>
std::optional<Hit> Nearest(BulletWorld& bullet, const Ray& path, float length, float reach, LayerMask mask, Test test) {
    std::optional<Hit> nearest;
    auto visit = [&](Collider& collider, const Solid& solid) {
        // After a hit at 4 m the next solid is tested only up to 4 m, so a later hit can replace
        // the earlier one without a comparison.
        const std::optional<Hit> hit = test(nearest ? nearest->Distance : length, solid);
        if (!hit) return;
        nearest = hit;
        nearest->Shape = &collider;
    };
    StaticsOnPath statics(path, length, mask, visit);
    bullet.Broadphase.rayTest(ToBullet(path.Origin), ToBullet(path.At(length)), statics, ToBullet(Vec3(-reach)),
                              ToBullet(Vec3(reach)));
    for (const BulletBody* body : bullet.Movers)
        if (mask & MaskOf(body->Shape.Owner().Layer())) visit(body->Shape, body->Shape.WorldSolid());
    return nearest;
}

} // namespace

std::optional<Hit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) const {
    direction = Normalized(direction);
    // Written as a negation so that a NaN distance is turned away as well.
    if (direction == Vec3(0) || !(maxDistance > 0)) return {};
    const Ray ray{origin - direction * kBackStep, direction};
    std::optional<Hit> hit = Nearest(*bullet_, ray, std::min(maxDistance, kLongestCast) + kBackStep, 0, mask,
                                     [&](float length, const Solid& solid) { return RayAgainst(ray, length, solid); });
    // Takes the back step off again: a hit 3.002 m along the moved ray is reported as 3 m, and one
    // just behind the asked origin as 0.
    if (hit) hit->Distance = std::max(hit->Distance - kBackStep, 0.0f);
    return hit;
}

std::optional<Hit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) const {
    return Raycast(ray.Origin, ray.Direction, maxDistance, mask);
}

std::optional<Hit> Physics::CapsuleCast(Vec3 end1, Vec3 end2, float radius, Vec3 direction, float maxDistance,
                                        LayerMask mask) const {
    const Ray path{(end1 + end2) / 2.0f, Normalized(direction)};
    if (path.Direction == Vec3(0) || !(maxDistance > 0) || !(radius > 0)) return {};
    // Equal ends give no axis to turn towards; the capsule is then a sphere, for which any
    // rotation will do.
    const Quat rotation = end1 == end2 ? kNoRotation : FromToRotation(kUp, end2 - end1);
    const Solid capsule{path.Origin, rotation, {0, glm::distance(end1, end2) / 2, 0}, radius};
    return Nearest(*bullet_, path, std::min(maxDistance, kLongestCast), OuterRadius(capsule), mask,
                   [&](float length, const Solid& solid) { return SweepAgainst(capsule, path, length, solid); });
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 centre, float radius, LayerMask mask) const {
    std::vector<Collider*> found = Colliders(mask);
    std::erase_if(found, [&](const Collider* collider) {
        // A collider that the sphere just touches is kept: with radius 2, a closest point 2 m away
        // stays and one at 2.1 m goes.
        return glm::distance(collider->WorldSolid().ClosestPoint(centre), centre) > radius;
    });
    return found;
}

std::vector<Collider*> Physics::Colliders(LayerMask mask) const {
    std::vector<Collider*> found;
    for (const auto* bodies : {&bullet_->Statics, &bullet_->Movers})
        for (const BulletBody* body : *bodies)
            if (mask & MaskOf(body->Shape.Owner().Layer())) found.push_back(&body->Shape);
    return found;
}

} // namespace redoubt
