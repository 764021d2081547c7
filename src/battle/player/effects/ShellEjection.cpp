/*
 * Throws a spent case from the gun and sees it through its short life. EjectShell builds the case
 * under the weapon object, with model, collider, body and random throw, and the ShellEjection it
 * adds schedules the rest. Halfway through, Release detaches the case from the gun; it is
 * destroyed when its time is up, or earlier if it touches the removal layer.
 */
#include "battle/player/effects/ShellEjection.h"

#include "battle/player/PlayerAssets.h"
#include "battle/player/effects/TimedEffects.h"
#include "battle/player/motion/FPSRigidBodyWalker.h"
#include "battle/player/weapons/WeaponTuning.h"
#include "game/Layers.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/model/ModelInstance.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

constexpr float kReleaseSeconds = 0.5f, kLifeSeconds = 1;
constexpr float kMass = 0.09f, kRadius = 0.012f;
/// Radians a second for each unit of the tuning's rotation.
constexpr float kSpin = 100;
constexpr float kLandingVolume = 0.5f;
/// A case leaves the gun hot: its glow at the start, and the seconds it takes to cool.
constexpr float kHeat = 0.9f, kCoolingSeconds = 0.6f;

// The glow starts at 0.9 and reaches 0 after 0.6 seconds, which is after the release at 0.5 and
// before the case is destroyed at 1.
void WarmFromTheShot(MeshRenderer& mesh) {
    auto& heat = mesh.Owner().Add<FPSShaderFloatCurves>();
    heat.ShaderProperty = "_FlashDns";
    heat.FloatPropertyCurve = Curve({{0, 1}, {1, 0}}, Curve::Shape::Smooth);
    heat.GraphTimeMultiplier = kCoolingSeconds;
    heat.GraphScaleMultiplier = kHeat;
}

} // namespace

void ShellEjection::OnFirstFrame() {
    RigidbodyComponent->CollisionEntered.Connect(*this, &ShellEjection::Land);
    CallAfter(kReleaseSeconds, [this] { Release(); });
    CallAfter(kLifeSeconds, [this] { Owner().Destroy(); });
}

void ShellEjection::Release() {
    Owner().SetParent(nullptr);
    Owner().SetLayerInTree(Layers::Bullet);
    // Until now the case moved along with the gun. Adding the walker's velocity lets it keep that
    // motion once detached; otherwise it would seem to drop back from a running player.
    RigidbodyComponent->Velocity += PlayerAssets::Me->FPSWalkerComponent->RigidbodyComponent->Velocity;
}

void ShellEjection::Land(const Collision& collision) {
    if (collision.Layer == Layers::ShellRemoval) return Owner().Destroy();
    // The exchange empties the clip, so only the first landing is heard, however often the case
    // bounces.
    if (LandingSound) System<Audio>().PlayAt(std::exchange(LandingSound, {}), collision.Point, kLandingVolume);
}

void EjectShell(const ShellTuning& tuning, Object& port) {
    Object& holder = *PlayerAssets::Me->weaponObj;
    Random& rng = holder.GetWorld().Rng;
    Object& shell = holder.AddChild("Shell");
    // The port gives only the position. The rotation is the holder's, and the throw and spin below
    // are given in the holder's axes too.
    shell.SetPose(port.Position(), holder.Rotation());
    Object& lerpShell = SpawnModel(shell, tuning.Model).Owner();
    // Only the model is scaled; the collider on the parent keeps its radius.
    lerpShell.SetLocalScale(Vec3(tuning.shellScale));
    const std::vector<MeshRenderer*> meshes = lerpShell.GetAllInChildren<MeshRenderer>();
    for (MeshRenderer* mesh : meshes) mesh->Casts = MeshRenderer::Shadow::None;
    // The meshes of a model share one material.
    if (!meshes.empty()) WarmFromTheShot(*meshes.front());

    // This sets the layer of the case's root alone; Release later applies it to the whole tree.
    shell.SetLayer(Layers::Bullet);
    shell.Add<SphereCollider>(kRadius);
    Rigidbody& body = shell.Add<Rigidbody>(kMass);
    const Vec3 shellEjectDirection{tuning.shellSide * rng.Range(0.7f, 1.1f), tuning.shellUp * rng.Range(0.6f, 1.1f),
                                   tuning.shellForward * rng.Range(0.4f, 0.6f)};
    body.AddImpulse(holder.Rotation() * shellEjectDirection * tuning.shellForce);
    // A shellRotateSide of 1 gives 40 to 60 radians a second after scaling by kSpin. The upward
    // part can turn either way, so cases do not all tumble alike.
    const Vec3 spin{tuning.shellRotateSide * rng.Range(0.4f, 0.6f), tuning.shellRotateUp * rng.Range(-1.0f, 1.0f), 0};
    body.MaxAngularVelocity = kSpin;
    body.AngularVelocity = holder.Rotation() * spin * kSpin;

    // The body and the sound must be in place before the first frame, when OnFirstFrame connects
    // to the body's collisions.
    ShellEjection& ejection = shell.Add<ShellEjection>();
    ejection.RigidbodyComponent = body;
    ejection.LandingSound = tuning.Sound;
}

} // namespace redoubt
