/*
 * Keeps one Bullet rigid body in line with one collider and its object. PrepareStep brings the
 * body up to date before a step, FinishStep reads the result back, and Show places the object
 * between the last two poses. The object is therefore often not where the body is, so the shown
 * pose is remembered, and a difference from it means that code has moved the object. Joining and
 * leaving create and destroy the Bullet body.
 */
#include "platform/physics/BulletBody.h"

#include <algorithm>

#include "platform/physics/BulletJoint.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Object.h"

namespace redoubt {
namespace {

/// Differences below this are rounding, not a move made by code.
constexpr float kRounding = 1e-4f;
/// Metres and radians a second below which a body may fall asleep.
constexpr float kSleepSpeed = 0.15f, kSleepSpin = 0.5f;

// Compares squares, which saves a root: points 0.00005 apart count as equal, points 0.001 apart do
// not.
bool Differ(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b) > kRounding * kRounding;
}

// A quaternion and its negative are the same turn. They fail the first test but turn both axes
// alike, so they do not count as different.
bool Differ(Quat a, Quat b) {
    // Most bodies are where they were shown, and turning two axes by equal rotations gives equal axes.
    return a != b && (Differ(a * kForward, b * kForward) || Differ(a * kUp, b * kUp));
}

float InnerRadius(const Solid& solid) {
    return solid.IsBox() ? std::min({solid.HalfSize.x, solid.HalfSize.y, solid.HalfSize.z}) : solid.Radius;
}

} // namespace

std::unique_ptr<btConvexShape> MakeBulletShape(const Solid& solid) {
    if (solid.IsBox()) return std::make_unique<btBoxShape>(ToBullet(solid.HalfSize));
    if (solid.HalfSize.y == 0) return std::make_unique<btSphereShape>(solid.Radius);
    // Bullet's capsule height runs between the centres of the caps. Half a segment of 0.5 with a
    // radius of 0.5 gives a height of 1 here and 2 from tip to tip.
    return std::make_unique<btCapsuleShape>(solid.Radius, 2 * solid.HalfSize.y);
}

BulletBody::BulletBody(Collider& collider, BulletWorld& world) : Shape(collider), world_(world) {
    if (collider.IsStatic) {
        // A static body joins at once; a mover waits for its first PrepareStep.
        world.Statics.push_back(this);
        Join();
        return;
    }
    world.Movers.push_back(this);
    // Only the object's first collider gets the driver. With two, both bodies would write to the
    // same Rigidbody and object.
    if (collider.Owner().Get<Collider>() == &collider) Driver = collider.AttachedBody();
}

BulletBody::~BulletBody() {
    // Leaving comes first, while the joints and the Bullet world can still let go of the body.
    Leave();
    std::erase(world_.Statics, this);
    std::erase(world_.Movers, this);
}

BulletBody& BulletBody::Of(const btBroadphaseProxy& proxy) {
    return Of(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
}

bool BulletBody::Ignores(const BulletBody& other) const {
    return std::ranges::any_of(Ignored, [&](const Ref<Collider>& ignored) { return ignored.Get() == &other.Shape; });
}

void BulletBody::Join() {
    Layer = Shape.Owner().Layer();
    // Reshape reads this flag to decide whether the body gets a mass, so it must be set before the
    // call below.
    IsSimulated = WantsSimulation();
    // Mass 0 makes the body immovable to Bullet. It stays so unless Reshape gives it the driver's
    // mass.
    Body = std::make_unique<btRigidBody>(0.0f, nullptr, nullptr);
    Body->setUserPointer(this);
    Body->setFriction(Shape.Friction);
    Body->setRestitution(Shape.Bounciness);
    Body->setSleepingThresholds(kSleepSpeed, kSleepSpin);
    const Solid solid = Shape.WorldSolid();
    Reshape(solid);
    Place(solid.Centre, solid.Rotation);
    RememberShownPose();
    // Added last: Bullet needs the shape and pose for the bounding box, and the pair filter
    // reaches this object through the user pointer.
    world_.Dynamics.addRigidBody(Body.get(), static_cast<int>(MaskOf(Layer)),
                                 static_cast<int>(world_.CollidingLayers[Layer]));
}

void BulletBody::Leave() {
    if (!Body) return;
    if (IsSimulated) {
        // A constraint refers to the Bullet body directly, so it has to be released before that
        // body is destroyed.
        for (BulletJoint* joint : world_.Joints) joint->ReleaseIfHolding(*Body);
        std::erase(world_.Simulated, this);
    }
    world_.Dynamics.removeRigidBody(Body.get());
    Body.reset();
    IsSimulated = false;
}

void BulletBody::Reshape(const Solid& solid) {
    auto shape = MakeBulletShape(solid);
    // Cached pairs hold collision data made for the old shape, so they are dropped and found anew.
    // A body that is still joining has no proxy yet.
    if (btBroadphaseProxy* proxy = Body->getBroadphaseHandle())
        world_.Dynamics.getPairCache()->cleanProxyFromPairs(proxy, &world_.Dispatcher);
    // The body is given the new shape before the old one is freed on the next line, so it never
    // points to a destroyed shape.
    Body->setCollisionShape(shape.get());
    bulletShape_ = std::move(shape);
    Placed.HalfSize = solid.HalfSize;
    Placed.Radius = solid.Radius;
    if (!IsSimulated) return;

    btVector3 inertia;
    bulletShape_->calculateLocalInertia(Driver->Mass, inertia);
    Body->setMassProps(Driver->Mass, inertia);
    Body->updateInertiaTensor();
    // A body that would cross more than its own thickness in a step is swept, so that it cannot pass through a wall.
    Body->setCcdMotionThreshold(InnerRadius(solid));
    // Half the inner radius keeps the swept sphere inside the body: a ball of radius 0.4 is swept
    // once it moves more than 0.4 in a step, with a sphere of 0.2.
    Body->setCcdSweptSphereRadius(InnerRadius(solid) / 2);
    Body->activate();
}

void BulletBody::Place(Vec3 centre, Quat rotation) {
    // Both poses are set alike, so Show has nothing to blend and a body that was put elsewhere
    // does not glide there.
    Placed.Centre = previousCentre_ = centre;
    Placed.Rotation = previousRotation_ = rotation;
    Body->setCenterOfMassTransform(ToBullet(centre, rotation));
    Body->activate();
    // Bullet is told not to refresh the boxes of resting bodies by itself, so a moved one would
    // otherwise be looked for at its old place.
    if (Body->getBroadphaseHandle()) world_.Dynamics.updateSingleAabb(Body.get());
}

void BulletBody::PrepareStep() {
    // Mass and layer are settled in Join, so a change of either takes the body out, to be built
    // again just below.
    if (IsSimulated != WantsSimulation() || Layer != Shape.Owner().Layer()) Leave();
    if (!Body) Join();

    const Solid solid = Shape.WorldSolid();
    if (Differ(solid.HalfSize, Placed.HalfSize) || std::abs(solid.Radius - Placed.Radius) > kRounding) Reshape(solid);
    if (IsSimulated) {
        // The pose goes first, because PushVelocities turns the torque by the placed rotation.
        FollowObject();
        PushVelocities();
    } else if (solid.Centre != Placed.Centre || solid.Rotation != Placed.Rotation) {
        Place(solid.Centre, solid.Rotation);
    }
}

void BulletBody::FollowObject() {
    const Object& object = Shape.Owner();
    const bool turned = Differ(object.Rotation(), shownRotation_);
    const bool moved = Differ(object.Position(), shownPosition_);
    if (!turned && !moved) return;

    // If code has not turned the object, its rotation may be a blend from Show, so the body keeps
    // its own.
    const Quat rotation = turned ? object.Rotation() : Placed.Rotation;
    // A changed local position means that code moved the object itself, and the body jumps there.
    // An unchanged one means that a parent carried it.
    if (moved && object.LocalPosition() != shownLocalPosition_) {
        Place(object.PointToWorld(Shape.Center), rotation);
    } else {
        // Only turned, or carried by its parent: the part of the step that has not been shown yet is kept.
        const Vec3 carried = object.Position() - shownPosition_;
        // Taken before Place overwrites it. With centres 9.8 and 10 and a parent that moved by 1,
        // the blend goes on between 10.8 and 11.
        const Vec3 previous = previousCentre_ + carried;
        Place(Placed.Centre + carried, rotation);
        previousCentre_ = previous;
    }
    // Without this, the next call would see the same move and apply it twice.
    RememberShownPose();
}

void BulletBody::PushVelocities() {
    Rigidbody& driver = *Driver;
    Body->setAngularFactor(driver.FreezeRotation ? 0.0f : 1.0f);
    Body->setGravity({0, driver.UseGravity ? -Physics::kGravity : 0, 0});
    Body->setDamping(driver.Drag, driver.AngularDrag);

    // The torque is given in the body's own axes and is used up by one step, even when rotation is
    // frozen.
    const Vec3 torque = Placed.Rotation * std::exchange(driver.torque_, Vec3(0));
    // Torque over inertia, times the step: 10 over 2 for 0.02 s adds 0.1 radians a second.
    const Vec3 gained = FromBullet(Body->getInvInertiaTensorWorld() * ToBullet(torque)) * Clock::kFixedStep;
    const Vec3 spin =
        driver.FreezeRotation ? Vec3(0) : ClampLength(driver.AngularVelocity + gained, driver.MaxAngularVelocity);
    // Setting a velocity does not wake a sleeping body. Waking it only on a difference lets an
    // untouched body stay asleep.
    if (driver.Velocity != FromBullet(Body->getLinearVelocity()) || spin != FromBullet(Body->getAngularVelocity()))
        Body->activate();
    Body->setLinearVelocity(ToBullet(driver.Velocity));
    Body->setAngularVelocity(ToBullet(spin));
}

// Needs a simulated body. The pose before the step becomes the start of the blend, and the
// velocities stored here are what the next PushVelocities compares with Bullet's.
void BulletBody::FinishStep() {
    previousCentre_ = std::exchange(Placed.Centre, FromBullet(Body->getCenterOfMassPosition()));
    previousRotation_ = std::exchange(Placed.Rotation, FromBullet(Body->getOrientation()));
    Driver->Velocity = FromBullet(Body->getLinearVelocity());
    Driver->AngularVelocity = FromBullet(Body->getAngularVelocity());
}

void BulletBody::Show(float blend) {
    Object& object = Shape.Owner();
    // The rotation is set before the position, which depends on it. A frozen one is left to other
    // code.
    if (!Driver->FreezeRotation) object.SetRotation(Lerp(previousRotation_, Placed.Rotation, blend));
    // Bullet places the collider's centre, not the object's origin: with the centre 1 up, a scale
    // of 2 and no turn, a body at height 5 puts the object at 3.
    object.SetPosition(Lerp(previousCentre_, Placed.Centre, blend) -
                       object.Rotation() * (Shape.Center * object.Scale()));
    RememberShownPose();
}

void BulletBody::RememberShownPose() {
    const Object& object = Shape.Owner();
    shownPosition_ = object.Position();
    shownLocalPosition_ = object.LocalPosition();
    shownRotation_ = object.Rotation();
}

} // namespace redoubt
