/*
 * Keeps a bot's gun through its life: fitted to the hand, fired, reloaded, dropped and fitted
 * again. Reset picks the variant by setting WeaponNo, and the other methods read their figures
 * through Variant(), so it has to run before any of them. A variant's model and effects are built
 * on its first use and afterwards only switched on and off. Shoot spends a cartridge and shows the
 * shot, while Damage only works out a number for its caller. Rest hands the gun over to physics
 * until Freeze stops it, and the next Reset undoes both.
 */
#include "battle/bots/gun/BotWeapon.h"

#include "battle/bots/body/BotBodyPart.h"
#include "battle/bots/gun/GunEffects.h"
#include "battle/player/PlayerAssets.h"
#include "battle/player/SoundManager.h"
#include "battle/player/effects/TimedEffects.h"
#include "platform/animation/StateMachine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/model/ModelInstance.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

/// A dropped gun is flung a little, in metres and radians a second.
constexpr float kDropSpeed = 1.2f, kDropSpin = 6;
/// The warm light that a shot throws on the gun: seconds, and its strength at the shot.
constexpr float kGlowSeconds = 0.12f, kGlowStrength = 0.8f;

// The glow falls from 0.8 at the shot to nothing after 0.12 seconds. It starts switched off, and
// Shoot sets it going.
Object& AddFlashGlow(Object& gun, MaterialPtr material) {
    Object& glow = gun.AddChild("FlashGlow");
    glow.SetActive(false);
    auto& light = glow.Add<FPSLightCurves>();
    light.GunMaterial = std::move(material);
    light.LightCurve = Curve({{0, 1}, {1, 0}});
    light.GraphTimeMultiplier = kGlowSeconds;
    light.GraphIntensityMultiplier = kGlowStrength;
    return glow;
}

} // namespace

// Also takes back a gun that Rest has dropped: it becomes kinematic again and returns to the hand
// with a cleared local transform.
void BotWeapon::Reset(int weaponNo, float damage, StateMachine& graph) {
    BotWeaponObject& variant = Weapons.at(weaponNo);
    WeaponNo = weaponNo;
    InitDamage = damage;
    // Reads the magazine through WeaponNo, so it must come after the new number is stored.
    Reload();
    graph.SetFloat("ReloadDuration", variant.ReloadDuration);
    graph.SetFloat("RateOfFire", variant.RateOfFire);

    // Ends a Freeze still waiting from an earlier drop, which could otherwise halt the gun in the
    // middle of its next fall.
    StopRoutines();
    Object& gun = Owner();
    gun.Get<Rigidbody>()->IsKinematic = true;
    gun.SetParent(MyParent.Get());
    gun.SetLocalPosition(Vec3(0));
    gun.SetLocalRotation(kNoRotation);
    gun.SetLocalScale(Vec3(1));

    // Must precede the lines below, which use the variant's effects without a null check.
    if (!variant.WeaponObj) GetWorld().Build([&] { MakeObjects(variant); });
    for (const BotWeaponObject& other : Weapons)
        if (other.WeaponObj) other.WeaponObj->SetActive(&other == &variant);
    variant.MuzzleFlashEffect->SetActive(false);
    variant.FlashGlow->SetActive(false);
    for (const Ref<BotBullet>& tracer : Bullets) tracer->Owner().SetActive(false);
    ShowLaser(false, nullptr);
}

void BotWeapon::MakeObjects(BotWeaponObject& variant) {
    ModelInstance& instance = SpawnModel(Owner(), variant.Model);
    Object& model = instance.Owner();
    Object& muzzle = model.Child("Muzzle");
    variant.WeaponObj = model;
    variant.FlashGlow = AddFlashGlow(model, instance.Look);
    variant.MuzzleFlashEffect = BuildMuzzleFlashBot(muzzle).Owner();
    // Without a laser the reference stays empty, which is what ShowLaser tests.
    if (variant.HasLaser) variant.Laser = BuildBotLaser(muzzle);
}

void BotWeapon::Shoot(Vec3 enemyHead) {
    const BotWeaponObject& variant = Variant();
    // Nothing here checks for an empty magazine; the caller asks OutOfAmmo first.
    --Ammo;
    if (const PlayerAssets* player = PlayerAssets::Me.Get())
        player->SoundManagerComponent->AddShootSound(variant.FireSound,
                                                     SquaredDistance(Owner().Position(), player->Owner().Position()));
    variant.MuzzleFlashEffect->SetActive(true);
    // Switched on again, it starts over.
    variant.FlashGlow->SetActive(false);
    variant.FlashGlow->SetActive(true);

    BulletNo = (BulletNo + 1) % Bullets.size();
    BotBullet& tracer = *Bullets[BulletNo];
    // A tracer still in flight is not pulled back, so this shot goes without one. Its sound, flash
    // and cartridge are already accounted for.
    if (tracer.Owner().IsActiveSelf()) return;
    const Vec3 stray{Rng().Range(-1.0f, 1.0f), Rng().Range(-1.0f, 1.0f), Rng().Range(-1.0f, 1.0f)};
    tracer.Fly(variant.MuzzleFlashEffect->Position(), enemyHead + stray * variant.Accuracy);
}

float BotWeapon::Damage(float SQRDistant) const {
    // Squared distances spare a root, but the curve must be drawn for them: at 250 metres of a 500
    // metre range it is read at 0.25, not 0.5.
    return InitDamage * Variant().DamageCurve.Evaluate(SQRDistant / (Range() * Range()));
}

int BotWeapon::BurstBulletsRND() const {
    // The upper bound is left out, so the default 2 and 7 give bursts of 2 to 6.
    return Rng().Range(Variant().BurstBulletsMin, Variant().BurstBulletsMax);
}

void BotWeapon::ShowLaser(bool show, Object* head) {
    BotLaser* laser = Variant().Laser.Get();
    if (!laser) return;
    laser->Target = head;
    laser->Owner().SetActive(show);
}

void BotWeapon::Rest() {
    ShowLaser(false, nullptr);
    Owner().SetParent(DropParent.Get());
    // The variants differ in shape, so the collider is fitted to the model in use at each drop.
    const MeshBounds bounds = Variant().WeaponObj->Get<ModelInstance>()->Source->Bounds();
    BoxCollider& box = *Owner().Get<BoxCollider>();
    box.Size = bounds.Size();
    box.Center = bounds.Center();
    Rigidbody& body = *Owner().Get<Rigidbody>();
    body.IsKinematic = false;
    // The random part is at most as long as kUp, so the gun never starts downward: its upward
    // speed lies between 0 and 2.4 metres a second.
    body.Velocity = (kUp + Rng().InsideUnitSphere()) * kDropSpeed;
    body.AngularVelocity = Rng().InsideUnitSphere() * kDropSpin;
    StartRoutine(Freeze());
}

Routine BotWeapon::Freeze() {
    co_await Seconds{BotBodyPart::kFreezeDelay};
    Owner().Get<Rigidbody>()->IsKinematic = true;
}

} // namespace redoubt
