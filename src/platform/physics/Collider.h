#pragma once

#include <memory>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace redoubt {

class Rigidbody;
struct BulletBody;

/// A solid in world space: a box, or a segment along its own y axis thickened by `Radius` (a sphere or a capsule).
struct Solid {
    Vec3 Centre{0};
    Quat Rotation = kNoRotation;
    /// Half the box, or (0, half the segment, 0).
    Vec3 HalfSize{0};
    /// 0 for a box.
    float Radius = 0;

    bool IsBox() const { return Radius == 0; }
    /// `point` itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;
};

/// Gives its object a shape for casts and collisions while it is enabled. It follows the object's pose, scale and
/// layer, and a cast sees every change at once. A Rigidbody on the same object moves the object's first collider.
class Collider : public Component {
public:
    ~Collider() override;

    /// Promises that pose, size and layer stay as they are when it is enabled. Casts then find it through a tree
    /// instead of a list; set it for scenery.
    bool IsStatic = false;
    /// In the object's own axes.
    Vec3 Center{0};
    /// Those of two touching colliders multiply.
    float Friction = 0.8f, Bounciness = 0;

    /// The body on the same object, or null.
    Rigidbody* AttachedBody() const;
    Solid WorldSolid() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider();

private:
    friend struct BulletBody;

    /// The solid around the origin, for an object of that scale.
    virtual Solid Scaled(Vec3 scale) const = 0;

    std::unique_ptr<BulletBody> body_;
};

/// A box.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : Size(size) { Center = center; }

    Vec3 Size;

private:
    Solid Scaled(Vec3 scale) const override;
};

/// A ball; under an uneven scale it takes the largest factor.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = Vec3(0)) : Radius(radius) { Center = center; }

    float Radius;

private:
    Solid Scaled(Vec3 scale) const override;
};

/// A capsule along its object's y axis.
class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = Vec3(0))
        : Radius(radius), Height(height) {
        Center = center;
    }

    float Radius;
    /// From tip to tip.
    float Height;

private:
    Solid Scaled(Vec3 scale) const override;
};

} // namespace redoubt
