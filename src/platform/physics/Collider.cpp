/*
 * Turns a collider's settings and its object's pose and scale into a solid in world space. The
 * Bullet body lives exactly from OnEnable to OnDisable, and asks WorldSolid for the current solid
 * whenever it prepares a step.
 */
#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/physics/BulletBody.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

/// Bullet divides by a shape's extent, so an object scaled to nothing keeps this much.
constexpr float kSmallestExtent = 0.001f;

} // namespace

Vec3 Solid::ClosestPoint(Vec3 point) const {
    const Vec3 local = glm::inverse(Rotation) * (point - Centre);
    // Clamps to the box or segment, then goes outwards by at most the radius. For a capsule of
    // radius 0.5 at the origin, (2, 0, 0) gives (0.5, 0, 0).
    const Vec3 onCore = glm::clamp(local, -HalfSize, HalfSize);
    return Centre + Rotation * (onCore + ClampLength(local - onCore, Radius));
}

Collider::Collider() = default;
Collider::~Collider() = default;

Rigidbody* Collider::AttachedBody() const {
    return Owner().Get<Rigidbody>();
}

Solid Collider::WorldSolid() const {
    const Object& object = Owner();
    // A mirrored object has negative scales, which must not make negative sizes.
    Solid solid = Scaled(glm::abs(object.Scale()));
    solid.Centre = object.PointToWorld(Center);
    solid.Rotation = object.Rotation();
    return solid;
}

void Collider::OnEnable() {
    body_ = std::make_unique<BulletBody>(*this, System<Physics>().Bullet());
}

void Collider::OnDisable() {
    body_.reset();
}

Solid BoxCollider::Scaled(Vec3 scale) const {
    // The radius stays 0, which is what marks a box.
    return {.HalfSize = glm::max(Size * scale / 2.0f, kSmallestExtent)};
}

Solid SphereCollider::Scaled(Vec3 scale) const {
    // The lower limit also keeps the radius from being 0, which would make the ball a box.
    return {.Radius = std::max(Radius * std::max({scale.x, scale.y, scale.z}), kSmallestExtent)};
}

Solid CapsuleCollider::Scaled(Vec3 scale) const {
    const float radius = std::max(Radius * std::max(scale.x, scale.z), kSmallestExtent);
    // Height 2 and radius 0.5 leave half a segment of 0.5. A height below the diameter leaves 0,
    // and MakeBulletShape then makes a sphere.
    return {.HalfSize = {0, std::max(Height * scale.y / 2 - radius, 0.0f), 0}, .Radius = radius};
}

} // namespace redoubt
