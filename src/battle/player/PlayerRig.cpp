#include "battle/player/PlayerRig.h"

#include "battle/player/FPSPlayer.h"
#include "battle/player/PlayerAssets.h"
#include "battle/player/SoundManager.h"
#include "battle/player/controls/InputControl.h"
#include "battle/player/effects/ImpactEffect.h"
#include "battle/player/motion/FPSRigidBodyWalker.h"
#include "battle/player/motion/Footsteps.h"
#include "battle/player/motion/GunSway.h"
#include "battle/player/motion/HeadBob.h"
#include "battle/player/motion/Ironsights.h"
#include "battle/player/motion/SmoothMouseLook.h"
#include "battle/player/weapons/PlayerWeapons.h"
#include "battle/player/weapons/WeaponBehavior.h"
#include "battle/player/weapons/WeaponTemplate.h"
#include "game/Layers.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

constexpr float kBodyMass = 80;
/// Makes the player as tall as the soldiers, with the eye 1.7 m above the ground.
constexpr float kHeightMod = -0.35f;
/// Just enough smoothing to hide the grain of a finger; more would feel like lag.
constexpr float kLookSmoothSpeed = 0.85f, kFollowSeconds = 0.03f;
constexpr float kGunNear = 0.02f, kGunFar = 10;
/// Where the carried shield is struck, from the eye.
const Vec3 kShieldSpot{-0.25f, -0.05f, 0.7f};

void AddView(PlayerAssets& rig) {
    Object& eye = rig.Owner();
    Camera& camera = eye.Add<Camera>();
    camera.Mask = kAllLayers & ~MaskOf(Layers::ViewModel, Layers::ShowcaseObjects, Layers::StrikeTeamBuildTime);
    eye.Add<AudioListener>();
    rig.FPSCamera = camera;
    rig.camSmoothSpeed = kFollowSeconds;

    rig.MouseLookComponent = rig.CameraObj->Add<SmoothMouseLook>();
    rig.MouseLookComponent->smoothSpeed = kLookSmoothSpeed;
}

void AddBody(PlayerAssets& rig) {
    Object& body = *rig.playerObj;
    body.SetLayer(Layers::Player);
    FPSRigidBodyWalker& walker = body.Add<FPSRigidBodyWalker>();
    walker.capsule = body.Add<CapsuleCollider>();
    walker.capsule->Friction = 0;
    walker.RigidbodyComponent = body.Add<Rigidbody>(kBodyMass);
    walker.RigidbodyComponent->FreezeRotation = true;
    walker.playerHeightMod = kHeightMod;
    walker.Measure();
    rig.FPSWalkerComponent = walker;

    rig.FPSPlayerComponent = body.Add<FPSPlayer>();
    rig.FPSPlayerComponent->Head = walker.Head = body.AddChild("MyHead");
}

void AddViewModel(PlayerAssets& rig) {
    Object& body = *rig.playerObj;
    Ironsights& sights = body.Add<Ironsights>();
    sights.aSource = body.Add<AudioSource>();
    sights.VerticalBob_ = body.Add<VerticalBob>();
    sights.VerticalBob_->FootstepsComponent = body.Add<Footsteps>();
    sights.HorizontalBob_ = body.Add<HorizontalBob>();
    rig.weaponObj->Add<GunSway>();
    rig.IronsightsComponent = sights;

    Camera& camera = rig.Owner().AddChild("Weapon Camera").Add<Camera>();
    camera.Mask = MaskOf(Layers::ViewModel);
    camera.Clear = Camera::Clearing::Depth;
    camera.Depth = rig.FPSCamera->Depth + 1;
    camera.Near = kGunNear;
    camera.Far = kGunFar;
    sights.WeapCameraObj = camera;
    // With one field of view, a shell does not jump as it passes from the gun's picture into the world's.
    sights.weaponCamFovDiff = 0;
}

void AddWeapons(PlayerAssets& rig, PlayerScopes& scopes) {
    Object& holder = *rig.weaponObj;
    holder.SetLayer(Layers::ViewModel);
    PlayerWeapons& weapons = holder.Add<PlayerWeapons>();
    weapons.aSource = holder.Add<AudioSource>();
    for (WeaponTuning& tuning : LoadWeaponTunings())
        weapons.weaponOrder.emplace_back(BuildWeapon(holder, std::move(tuning), scopes));
    rig.WeaponsComponent = weapons;
}

Object& AddShieldSparks(Object& holder, const std::string& sound, float scale, float seconds) {
    Object& sparks = holder.AddChild("Shield Sparks");
    sparks.SetActive(false);
    sparks.SetLocalPosition(kShieldSpot);
    sparks.SetLocalScale(Vec3(scale));
    sparks.Add<ParticleSystem>("sparks").FollowsObject = true;
    sparks.Add<AudioSource>(AudioClip{sound}).PlayOnEnable = true;
    sparks.Add<ImpactEffect>(seconds);
    return sparks;
}

// Components update in the order they are added: input, look, body, view model, and last the guns. So a shot leaves
// along the view of the same frame.
PlayerAssets& BuildRig(Object& parent) {
    // The back key works outside strikes too, so the input is not switched off with the rest.
    Object& input = parent.GetWorld().Create("Input");
    parent.GetWorld().KeepAcrossLoads(input);

    Object& look = parent.AddChild("Look");
    PlayerAssets& rig = look.AddChild("Camera").Add<PlayerAssets>();
    rig.InputComponent = input.Add<InputControl>();
    rig.CameraObj = look;
    rig.playerObj = parent.AddChild("Player");
    rig.weaponObj = parent.AddChild("Weapons");
    AddView(rig);
    AddBody(rig);
    AddViewModel(rig);
    AddWeapons(rig, BuildPlayerScopes(parent));
    rig.FPSPlayerComponent->PlayerSparkEffect = AddShieldSparks(*rig.weaponObj, "impact_shield", 0.3f, 0.3f);
    rig.FPSPlayerComponent->PlayerSparkEffectBig = AddShieldSparks(*rig.weaponObj, "shield_break", 0.7f, 1.5f);

    Object& shots = parent.AddChild("Shot Sounds");
    shots.Add<AudioSource>();
    rig.SoundManagerComponent = shots.Add<SoundManager>();
    return rig;
}

} // namespace

PlayerAssets& BuildPlayerRig(Object& parent) {
    return parent.GetWorld().Build([&]() -> PlayerAssets& { return BuildRig(parent); });
}

} // namespace redoubt
