#pragma once

#include "platform/core/Math.h"
#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

namespace redoubt {

class Collider;

/// What a body has begun or ceased to touch.
struct Collision {
    /// Null when the contact ended because it was destroyed.
    Collider* Other = nullptr;
    int Layer = 0;
    /// Where they first touched; the normal points away from the other.
    Vec3 Point{0}, Normal{0};
};

/// Lets physics move its object, by the shape of the object's first collider. Between fixed steps the object is shown
/// part of the way. Moving the object (or its parent) by hand takes the body along and keeps its velocity.
class Rigidbody final : public Component {
public:
    explicit Rigidbody(float mass = 1) : Mass(mass) {}

    /// Kilograms, above 0. A change counts from the next time the body starts to be simulated.
    float Mass;
    /// Follows its object instead of moving it. Velocities are dropped at each step while this is set.
    bool IsKinematic = false;
    bool UseGravity = true;
    /// Physics never turns the object; code may.
    bool FreezeRotation = false;
    /// The share of the velocity lost each second, 0..1.
    float Drag = 0, AngularDrag = 0.05f;

    /// Metres a second. Add to it for a change that ignores the mass.
    Vec3 Velocity{0};
    /// Radians a second about the world's axes.
    Vec3 AngularVelocity{0};
    float MaxAngularVelocity = 20;

    /// Newton seconds.
    void AddImpulse(Vec3 impulse) { Velocity += impulse / Mass; }
    /// Newton metres about the object's own axes, for the next fixed step.
    void AddRelativeTorque(Vec3 torque) { torque_ += torque; }

    /// Raised after a fixed step, while the body is simulated.
    Signal<const Collision&> CollisionEntered, CollisionExited;

    void OnEnable() override;

private:
    friend struct BulletBody;

    Vec3 torque_{0};
};

} // namespace redoubt
