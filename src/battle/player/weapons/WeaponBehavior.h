#pragma once

#include "battle/player/weapons/DatabaseWeapon.h"
#include "battle/player/weapons/WeaponTuning.h"

namespace redoubt {

class Animation;
class AudioSource;
class BotBodyPart;
class MuzzleFlashPlayer;
class Recoil;
struct Hit;

/// One first-person gun: trigger, shot, reload and ammunition. Its object is on only while the gun is drawn.
class WeaponBehavior final : public DatabaseWeapon {
public:
    /// More rounds than this never run out.
    static constexpr int kMostCountedAmmo = 1'000'000;

    explicit WeaponBehavior(WeaponTuning tuning) : Tuning(std::move(tuning)) {}

    /// Takes the numbers for a strike from the database and the player's record. The gun is not carried yet.
    void Reset(int weaponId);
    /// Puts the gun away at once.
    void Finish();
    /// Rewrites the battle screen's ammunition.
    void UpdateBulletsInfo() const;
    /// The two halves of a weapon switch.
    void Lower();
    void Raise();

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

    WeaponTuning Tuning;
    /// Carried in this strike.
    bool haveWeapon = false;
    int weaponID = 0;
    /// The reserve, and the magazine.
    int ammo = 150, bulletsLeft = 0;
    int bulletsPerClip = 30;
    float Damage = 10;
    /// Seconds between shots.
    float fireRate = 0.097f;

    /// From a shot until shortly after the last one.
    bool shooting = false;
    float shootStartTime = -16;
    Vec3 gunAnglesTarget{0};

    // The rest is empty until the gun is first carried, when its model is made.
    /// The gun's place from the eye, at the hip and with the sights lined up.
    Vec3 weaponUnzoomPosition{0}, weaponZoomPosition{0};
    Ref<Object> weaponMesh, ShieldObject, shellEjectPosition;
    /// Lowers and raises the whole; and moves hands and parts.
    Ref<Animation> AnimationComponent, WeaponAnimationComponent;
    Ref<MuzzleFlashPlayer> MuzzleFlash;
    Ref<Recoil> Kick;
    Ref<AudioSource> otherfx;

private:
    void ReadReloadButton();
    void ReadTrigger();
    void RunBurst();
    void ClickWhenEmpty();
    void ShowZoom();
    bool IsReady() const;
    bool HasCycled() const;
    void PlaySprintPose(float from, float speed);

    /// False when something keeps the gun from firing.
    bool Fire();
    void FireOneShot();
    void ShowShot();
    void HitObject(const Hit& hit, Vec3 direction);
    void HitBot(BotBodyPart& part, Vec3 point, Vec3 direction);
    Routine Reload();
    /// The magazine stays as it was.
    void StopReload();
    Routine SpawnShell();

    bool semiState = false;
    bool burstState = false, burstHold = false;
    int burstShotsFired = 0;
    /// Allows one empty click for each pull of the trigger.
    bool cantFireState = true;
    /// When it was drawn.
    float startTime = 0;
    TaskId reload_{};
    Vec3 gunAngles{0}, gunAngleVel{0};
    float ZoomAnimationAmount = 0;
};

} // namespace redoubt
