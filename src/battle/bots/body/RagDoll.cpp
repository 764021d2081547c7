#include "battle/bots/body/RagDoll.h"

#include "battle/bots/body/BotBody.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Object.h"

namespace redoubt {
namespace {

enum class Form { Box, Capsule };

struct Limb {
    const char* Name;
    /// The limb that it hangs from, if any.
    const char* Base;
    Form Shape;
    /// A capsule is as wide as x and as high as y.
    Vec3 Size;
    /// Of its middle, above its joint.
    float Height;
    float Mass;
    float DamageMult;
    /// See Joint. No twist makes a hinge.
    Vec3 Middle;
    float Swing, Twist;
};

constexpr float kHeadShotMultiplier = 2.5f;
constexpr float kFriction = 1;
/// Keeps limbs from spinning like propellers.
constexpr float kAngularDrag = 0.85f;

// The masses are more even than a real body's: a killing shot throws any one part at the same speed.
// clang-format off
const Limb kLimbs[] = {
    {"Hips",     nullptr,  Form::Box,     {0.36f, 0.22f, 0.26f}, -0.02f, 14, 1},
    {"Spine",    "Hips",   Form::Box,     {0.4f, 0.48f, 0.28f},   0.24f, 10, 1,                   {12, 0, 0},    25, 20},
    {"Head",     "Spine",  Form::Capsule, {0.28f, 0.3f, 0},       0.12f,  5, kHeadShotMultiplier, {5, 0, 0},     30, 45},
    {"ArmL",     "Spine",  Form::Capsule, {0.14f, 0.36f, 0},     -0.13f,  4, 0.8f,                {-35, 0, -30}, 75, 50},
    {"ArmR",     "Spine",  Form::Capsule, {0.14f, 0.36f, 0},     -0.13f,  4, 0.8f,                {-35, 0, 30},  75, 50},
    {"ForearmL", "ArmL",   Form::Capsule, {0.12f, 0.38f, 0},     -0.18f,  3, 0.8f,                {-65, 0, 0},   65, 0},
    {"ForearmR", "ArmR",   Form::Capsule, {0.12f, 0.38f, 0},     -0.18f,  3, 0.8f,                {-65, 0, 0},   65, 0},
    {"ThighL",   "Hips",   Form::Capsule, {0.2f, 0.5f, 0},       -0.21f,  8, 0.8f,                {-40, 0, -8},  55, 20},
    {"ThighR",   "Hips",   Form::Capsule, {0.2f, 0.5f, 0},       -0.21f,  8, 0.8f,                {-40, 0, 8},   55, 20},
    {"ShinL",    "ThighL", Form::Capsule, {0.17f, 0.5f, 0},      -0.24f,  6, 0.7f,                {65, 0, 0},    65, 0},
    {"ShinR",    "ThighR", Form::Capsule, {0.17f, 0.5f, 0},      -0.24f,  6, 0.7f,                {65, 0, 0},    65, 0},
};
// clang-format on

Collider& AddHitBox(Object& object, const Limb& limb) {
    const Vec3 centre = kUp * limb.Height;
    if (limb.Shape == Form::Box) return object.Add<BoxCollider>(limb.Size, centre);
    return object.Add<CapsuleCollider>(limb.Size.x / 2, limb.Size.y, centre);
}

void AddJoint(Object& object, const Limb& limb, Collider& base) {
    auto& joint = object.Add<Joint>();
    joint.Connect(base);
    joint.Middle = limb.Middle;
    joint.Swing = limb.Swing;
    joint.Twist = limb.Twist;
    joint.IsHinge = limb.Twist == 0;
}

} // namespace

void AddRagDoll(BotBody& bot, Object& skeleton) {
    for (const Limb& limb : kLimbs) {
        Object& object = skeleton.Child(limb.Name);
        AddHitBox(object, limb).Friction = kFriction;
        auto& body = object.Add<Rigidbody>(limb.Mass);
        body.IsKinematic = true;
        body.AngularDrag = kAngularDrag;
        if (limb.Base) AddJoint(object, limb, *skeleton.Child(limb.Base).Get<Collider>());

        auto& part = object.Add<BotBodyPart>();
        part.Bot = bot;
        part.RigidBodyComponent = body;
        part.DamageMult = limb.DamageMult;
        part.isHead = object.Name() == "Head";
    }
}

} // namespace redoubt
