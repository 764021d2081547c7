#pragma once

#include <memory>
#include <vector>

#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace redoubt {

/// The Bullet shape of a solid, around the origin.
std::unique_ptr<btConvexShape> MakeBulletShape(const Solid& solid);

/// Bullet's side of an enabled collider. One that is not static joins the simulation only while it is simulated or
/// something simulated could touch it, which is what makes the hit boxes of living figures nearly free.
struct BulletBody {
    struct Contact {
        Ref<Collider> Other;
        Collision First;
    };

    BulletBody(Collider& collider, BulletWorld& world);
    ~BulletBody();

    /// Null unless the collider is enabled.
    static BulletBody* Of(const Collider* collider) { return collider ? collider->body_.get() : nullptr; }
    static BulletBody& Of(const btCollisionObject& object) {
        return *static_cast<BulletBody*>(object.getUserPointer());
    }
    static BulletBody& Of(const btBroadphaseProxy& proxy);

    bool WantsSimulation() const {
        const Rigidbody* driver = Driver.Get();
        return driver && driver->IsRunning() && !driver->IsKinematic;
    }
    bool Ignores(const BulletBody& other) const;
    /// Leaves the simulation, to join afresh at the next step.
    void Leave();
    /// Joins if need be, and hands Bullet whatever code has changed since the last step.
    void PrepareStep();
    /// Takes the step's velocities back to the Rigidbody.
    void FinishStep();
    /// Carries the simulated body along if code has moved its object since Show.
    void FollowObject();
    /// Puts the object between its poses before and after the last step.
    void Show(float blend);

    Collider& Shape;
    Ref<Rigidbody> Driver;
    /// As Bullet knows them.
    Solid Placed;
    int Layer = 0;
    bool IsSimulated = false;
    /// Null while it is outside the simulation.
    std::unique_ptr<btRigidBody> Body;
    std::vector<Ref<Collider>> Ignored;
    std::vector<Contact> Contacts;

private:
    void Join();
    void Reshape(const Solid& solid);
    void Place(Vec3 centre, Quat rotation);
    void PushVelocities();
    void RememberShownPose();

    BulletWorld& world_;
    std::unique_ptr<btConvexShape> bulletShape_;
    Vec3 previousCentre_{0};
    Quat previousRotation_ = kNoRotation;
    Vec3 shownPosition_{0}, shownLocalPosition_{0};
    Quat shownRotation_ = kNoRotation;
};

} // namespace redoubt
