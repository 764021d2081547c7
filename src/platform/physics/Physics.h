#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/scene/Layer.h"

namespace redoubt {

struct BulletWorld;

/// The first thing that a cast met.
struct Hit {
    Collider* Shape = nullptr;
    Vec3 Point{0}, Normal{0};
    /// How far the ray or the capsule travelled.
    float Distance = 0;

    Object& Target() const { return Shape->Owner(); }
};

/// A world's colliders and bodies: casts, overlaps and the simulation.
class Physics {
public:
    static constexpr float kGravity = 9.81f;

    explicit Physics(World& world);
    ~Physics();

    /// A ray ignores a collider that it starts inside, and hits one whose surface it starts on.
    /// A zero direction hits nothing; any other need not have length 1.
    std::optional<Hit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) const;
    std::optional<Hit> Raycast(const Ray& ray, float maxDistance, LayerMask mask) const;
    /// Sweeps the capsule whose end spheres are centred on `end1` and `end2`.
    std::optional<Hit> CapsuleCast(Vec3 end1, Vec3 end2, float radius, Vec3 direction, float maxDistance,
                                   LayerMask mask) const;
    std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, LayerMask mask) const;
    /// Every enabled collider on these layers.
    std::vector<Collider*> Colliders(LayerMask mask) const;

    /// Bodies on `layer` collide with these layers and no others, and the other way round. At first all collide.
    void SetCollidingLayers(int layer, LayerMask others);
    /// For two enabled colliders; lasts until `a` is disabled.
    void IgnoreCollision(const Collider& a, const Collider& b);

    /// One fixed step, and then its collision notices.
    void Step();
    /// Shows the simulated bodies where they are at this frame's time, between the last two steps.
    void Interpolate();

    /// For the components of this folder.
    BulletWorld& Bullet() { return *bullet_; }

private:
    World& world_;
    std::unique_ptr<BulletWorld> bullet_;
};

} // namespace redoubt
