/*
 * Puts the player's equipment into the world: it throws grenades along the view and sends up the
 * drone. A throw builds the object with its model and its kind of grenade, places it short of any
 * near wall, and then gives it a body with speed and spin. The component from Grenades.h takes
 * over from there and decides when it goes off. Strengths and ranges come from CommonDB, looked up
 * by the level that the client's data holds for the piece. PlayerAssets::Me must be set before a
 * throw or a launch.
 */
#include "battle/player/equipment/Equipment.h"

#include "battle/player/PlayerAssets.h"
#include "battle/player/equipment/Grenades.h"
#include "foundation/CommonDB.h"
#include "game/GameManager.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Lighting.h"
#include "platform/render/model/ModelInstance.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

/// Metres before the eye at which a grenade appears, and metres a second.
constexpr float kThrowReach = 1, kThrowSpeed = 20;
constexpr float kGrenadeMass = 0.4f, kGrenadeRadius = 0.06f;
/// Once it has touched something, a grenade hardly rolls on: it goes off near where it was aimed.
constexpr float kLandedDrag = 0.995f;
constexpr float kDroneHeight = 2;
constexpr Color kBeaconColor = Color::Hex(0xFFE9B0);

/// Keeps its object bobbing about the place where it appeared.
class Hover final : public Component {
public:
    // The place is read here and not in the constructor, so whoever adds the component can still
    // set the position before the first frame.
    void OnFirstFrame() override { home_ = Owner().Position(); }
    void Update() override {
        // Each axis swings at its own rate, with periods of about 9, 3.9 and 7 seconds, so the
        // path does not visibly repeat. The pose is worked out from home_ each time, so no drift
        // builds up.
        const Vec3 wave = glm::sin(Vec3(0.7f, 1.6f, 0.9f) * Time().Now);
        Owner().SetPose(home_ + wave * Vec3(0.2f, 0.1f, 0.2f), Euler(-3 * wave.z, Yaw, 3 * wave.x));
    }

    float Yaw = 0;

private:
    Vec3 home_{0};
};

// Expects a direction of length 1, or the throw would not have kThrowSpeed.
void AddGrenadeBody(Object& grenade, Vec3 direction) {
    World& world = grenade.GetWorld();
    grenade.Add<SphereCollider>(kGrenadeRadius);
    Rigidbody& body = grenade.Add<Rigidbody>(kGrenadeMass);
    body.Velocity = direction * kThrowSpeed;
    for (int axis = 0; axis < 3; ++axis) body.AngularVelocity[axis] = static_cast<float>(world.Rng.Range(10, 50));
    body.CollisionEntered.Connect([&body](const Collision& collision) {
        // A drag of 0 marks a grenade that has touched nothing yet. The first contact sets the
        // drag, so later bounces are silent.
        if (body.Drag == 0) body.System<Audio>().PlayAt({"grenade_bounce"}, collision.Point);
        body.Drag = body.AngularDrag = kLandedDrag;
    });
}

/// Short of a wall that the player stands close to.
Vec3 ReleasePoint(const Ray& aim, const Physics& physics) {
    // The cast reaches a radius past the release point. A wall at 1.03 metres would otherwise be
    // missed, and the grenade would start partly inside it.
    const auto wall = physics.Raycast(aim, kThrowReach + kGrenadeRadius, GameManager::Me->LayerWorldCollision);
    // With a wall at 0.5 metres the grenade appears at 0.38. Nearer than 0.12 it appears at the
    // eye itself, never behind it.
    return aim.At(wall ? std::max(wall->Distance - 2 * kGrenadeRadius, 0.0f) : kThrowReach);
}

template <class Kind>
Object& MakeGrenade(World& world, const std::string& model) {
    Object& grenade = world.Create("Grenade");
    grenade.SetLayer(Layers::Bullet);
    SpawnModel(grenade, model);
    grenade.Add<Kind>();
    return grenade;
}

// The level serves directly as the index into Prop1 and Prop2, so both need an entry for each
// level that a player can reach.
int LevelOf(EquiptData::Piece piece) {
    return GameManager::Client.equipments_data.at(piece).Level;
}

} // namespace

// Any piece other than smoke or flash is thrown as a frag.
Object& ThrowGrenade(EquiptData::Piece piece) {
    World& world = PlayerAssets::Me->GetWorld();
    Object& grenade = piece == EquiptData::kSmoke   ? MakeGrenade<SmokeGerenade>(world, "gear/smoke")
                      : piece == EquiptData::kFlash ? MakeGrenade<FlashBangGerenade>(world, "gear/flash")
                                                    : MakeGrenade<FragGerenade>(world, "gear/frag");
    const Ray aim = PlayerAssets::Me->AimRay();
    // The position is set before the body is added, so the physics takes the grenade up at the
    // release point.
    grenade.SetPosition(ReleasePoint(aim, world.Get<Physics>()));
    AddGrenadeBody(grenade, aim.Direction);
    world.Get<Audio>().Play({"grenade_throw"});
    return grenade;
}

void SendDrone() {
    PlayerAssets& rig = *PlayerAssets::Me;
    if (rig.SampleDrone) return;
    // It belongs to the level's scene, and goes with it.
    Object& drone = rig.GetWorld().Create("Drone");
    // Hover takes this as the place to bob about, so it must be set before the drone's first
    // frame.
    drone.SetPosition(rig.Owner().Position() + kUp * kDroneHeight);
    SpawnModel(drone, "gear/drone");
    // The heading is taken once, at launch; the drone does not turn with the player afterwards.
    drone.Add<Hover>().Yaw = YawOf(rig.Owner().Forward());
    PointLight& lamp = drone.Add<PointLight>();
    lamp.Tint = kBeaconColor;
    lamp.Range = EquipmentProp1(EquiptData::kDrone);
    rig.SampleDrone = drone;
}

// The meaning depends on the piece: damage for the frag, the strength of the blinding for the
// flash, seconds for the smoke, and the range of the lamp for the drone. The second property is
// the radius for all three grenades.
float EquipmentProp1(EquiptData::Piece piece) {
    return CommonDB::Equipments[piece].Prop1[LevelOf(piece)];
}

float EquipmentProp2(EquiptData::Piece piece) {
    return CommonDB::Equipments[piece].Prop2[LevelOf(piece)];
}

} // namespace redoubt
