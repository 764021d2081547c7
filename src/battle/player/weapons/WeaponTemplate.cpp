/*
 * Builds a gun in two stages. BuildWeapon makes an inactive object that holds the behaviour, its
 * tuning and an audio source; BuildWeaponModel later hangs the visible parts below it and fills in
 * the fields that point at them. The parts are nested as swing, recoil, hands and gun, so each
 * one's motion carries those inside it.
 */
#include "battle/player/weapons/WeaponTemplate.h"

#include "battle/player/effects/MuzzleFlashPlayer.h"
#include "battle/player/motion/Recoil.h"
#include "battle/player/weapons/WeaponBehavior.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/model/ModelInstance.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

/// The carried shield, from the eye.
const Vec3 kShieldPlace{-0.36f, -0.17f, 0.62f}, kShieldAngles{4, -22, -5};

// Also stops each mesh below the model from casting a shadow. It takes in whatever hangs there at
// the time of the call.
DatabaseWeapon::Renderers MeshesOf(const ModelInstance& model) {
    DatabaseWeapon::Renderers meshes;
    for (MeshRenderer* mesh : model.Owner().GetAllInChildren<MeshRenderer>()) {
        mesh->Casts = MeshRenderer::Shadow::None;
        meshes.emplace_back(mesh);
    }
    return meshes;
}

void AddShield(WeaponBehavior& weapon, Object& holder) {
    ModelInstance& shield = SpawnModel(holder, "gear/player_shield");
    // The shield's place is given from the eye, but it hangs below a gun that is itself held at
    // the hip offset, so that offset is taken off. With the hip at (0.2, -0.2, 0.4) the local
    // place is (-0.56, 0.03, 0.22).
    shield.Owner().SetLocalPosition(kShieldPlace - weapon.weaponUnzoomPosition);
    shield.Owner().SetLocalRotation(Euler(kShieldAngles));
    weapon.ShieldObject = shield.Owner();
    weapon.ShieldRenderer = MeshesOf(shield);
}

void AddParts(WeaponBehavior& weapon) {
    Object& swing = weapon.Owner().AddChild("Swing");
    weapon.AnimationComponent = AddAnimation(swing, "weapon_switch");
    weapon.Kick = swing.AddChild("Recoil").Add<Recoil>();

    ModelInstance& hands = SpawnModel(weapon.Kick->Owner(), "guns/hands");
    weapon.weaponMesh = hands.Owner();
    // Collected before the gun is spawned below the hands; afterwards the list would hold the
    // gun's meshes too.
    weapon.HandRenderer = MeshesOf(hands);
    ModelInstance& gun = SpawnModel(hands.Owner().Child("Gun"), weapon.Tuning.Model);
    weapon.WeaponMeshRenderer = MeshesOf(gun);
    weapon.HQMaterials = weapon.HQHand = gun.Look;
    weapon.LQMaterials = weapon.LQHand = hands.Look;

    const ModelProperties& data = gun.Source->Nodes.front().Data;
    // The gun's model names the clips, but they play on the hands, which carry the gun.
    weapon.WeaponAnimationComponent = AddAnimation(hands.Owner(), data.Text("clips"));
    const std::vector<float> hip = data.Numbers("hip");
    weapon.weaponUnzoomPosition = hip.size() == 3 ? Vec3(hip[0], hip[1], hip[2]) : weapon.Tuning.Hip;
    // The opposite of the sight's offset: moving the gun there cancels the offset and brings the
    // sight onto the holder's origin.
    weapon.weaponZoomPosition = -weapon.Owner().PointToLocal(gun.Owner().Child("Sight").Position());

    weapon.shellEjectPosition = gun.Owner().Child("Eject");
    weapon.MuzzleFlash = BuildMuzzleFlash(gun.Owner().Child("Muzzle"), weapon.Tuning.FlashSize, gun.Look);
    // Stays behind the hip lines above, since AddShield reads weaponUnzoomPosition. Its parent is
    // the swing and not the recoil, so the shield follows a weapon switch but not the kick.
    if (weapon.Tuning.HasShield) AddShield(weapon, swing);
}

} // namespace

WeaponBehavior& BuildWeapon(Object& holder, WeaponTuning tuning, PlayerScopes& scopes) {
    Object& object = holder.AddChild(tuning.Model);
    object.SetActive(false);
    // The tuning is moved away here, so its Model is used for the object's name beforehand and its
    // Scope is read from the weapon afterwards.
    WeaponBehavior& weapon = object.Add<WeaponBehavior>(std::move(tuning));
    weapon.Scopes = scopes;
    weapon.MyScope = weapon.Tuning.Scope;
    weapon.otherfx = object.Add<AudioSource>();
    return weapon;
}

// Call it once for each gun: a second call would add another set of parts and point the fields at
// that one.
void BuildWeaponModel(WeaponBehavior& weapon) {
    weapon.GetWorld().Build([&] { AddParts(weapon); });
}

} // namespace redoubt
