#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Curve.h"
#include "platform/scene/Component.h"

namespace redoubt {

class BotBullet;
class BotLaser;
class StateMachine;

/// The gun in a bot's hand: one of several variants, its magazine, and the sight and sound of its shots.
class BotWeapon final : public Component {
public:
    /// One variant.
    struct BotWeaponObject {
        std::string Name;
        std::string Model;
        AudioClip FireSound, ReloadSound;
        bool HasLaser = false;
        /// The second is one more than the longest burst.
        int BurstBulletsMin = 2, BurstBulletsMax = 7;
        int Magazine = 10;
        /// Seconds.
        float RateOfFire = 0.1f, ReloadDuration = 1;
        float Range = 500;
        /// The share of the damage, over the squared distance as a share of the squared range.
        Curve DamageCurve;
        /// Metres along the spine's forward axis.
        float KickAmount = -0.2f;
        /// Metres by which a tracer may stray from its target.
        float Accuracy = 1;

        /// These are made when the variant is first used. The glow warms the gun itself at each shot.
        Ref<Object> WeaponObj, MuzzleFlashEffect, FlashGlow;
        Ref<BotLaser> Laser;
    };

    std::vector<BotWeaponObject> Weapons;
    /// The hand that holds it, and where it goes when it is dropped.
    Ref<Object> MyParent, DropParent;
    /// The tracers, used in turn.
    std::array<Ref<BotBullet>, 2> Bullets;
    int Ammo = 0;

    /// Back in the hand as that variant, loaded, with `damage` for a shot at no distance.
    void Reset(int weaponNo, float damage, StateMachine& graph);
    /// Uses a cartridge and shows the shot; the body deals the damage.
    void Shoot(Vec3 enemyHead);
    float Damage(float SQRDistant) const;
    void Reload() { Ammo = Variant().Magazine; }
    /// Falls from the hand.
    void Rest();
    /// Does nothing without a laser.
    void ShowLaser(bool show, Object* head);

    bool OutOfAmmo() const { return Ammo <= 0; }
    float Range() const { return Variant().Range; }
    float KickAmount() const { return Variant().KickAmount; }
    bool HasLaser() const { return Variant().HasLaser; }
    const AudioClip& ReloadSound() const { return Variant().ReloadSound; }
    /// Draws the length of a burst.
    int BurstBulletsRND() const;

private:
    const BotWeaponObject& Variant() const { return Weapons.at(WeaponNo); }
    void MakeObjects(BotWeaponObject& variant);
    Routine Freeze();

    int WeaponNo = 0;
    float InitDamage = 0;
    size_t BulletNo = 0;
};

} // namespace redoubt
