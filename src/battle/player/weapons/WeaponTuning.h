#pragma once

#include <string>
#include <vector>

#include "battle/player/weapons/PlayerScopes.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Curve.h"

namespace redoubt {

/// How spent cases leave a gun.
struct ShellTuning {
    /// Empty for a gun that keeps its cases.
    std::string Model;
    AudioClip Sound;
    float shellScale = 1;
    /// Seconds after the shot, for a pump or a bolt.
    float shellEjectDelay = 0;
    /// Newton seconds, and their shares along the gun's axes.
    float shellForce = 0.2f, shellUp = 0.75f, shellSide = 1, shellForward = 0.1f;
    float shellRotateUp = 0.25f, shellRotateSide = 0.25f;
};

/// How one gun handles: a row of content/weapons.json. Its damage, rate and magazine are the database's.
struct WeaponTuning {
    /// Below content/models/.
    std::string Model;
    bool HasShield = false;
    PlayerScopes::SCOPE Scope = PlayerScopes::SCOPE::None;

    /// With neither it is fully automatic.
    bool semiAuto = false, burstFire = false;
    int burstShots = 3;
    int projectileCount = 1;
    /// The damage factor over the squared distance as a fraction of the squared range.
    Curve DamageCurve{{0, 1}};
    float range = 100;
    /// Seconds.
    float reloadTime = 1.75f, readyTime = 0.6f;
    /// Lowered and raised like a pistol.
    bool PistolSprintAnim = false;

    bool canZoom = true;
    float zoomFOV = 55, zoomSensitivity = 0.3f;
    /// The gun's place from the eye at the hip, unless its model names one.
    Vec3 Hip{0};
    /// Its pitch, yaw and roll there.
    Vec3 HipAngles{0};
    float swayAmountUnzoomed = 1, swayAmountZoomed = 1;
    float walkBobAmountX = 1, walkBobAmountY = 1;

    float CrossHairSpreadPerShot = 1;
    /// UI units from the centre to the reticle's arms while the gun is steady. It shows how the gun handles.
    float CrossHairRest = 14;
    /// How hard a shot jolts the view and the gun.
    float CameraKickZoom = 0.2f, CameraKickUnZoom = 0.2f;
    /// Metres that a shot from the hip drives the gun back, over the seconds since.
    Curve KickCurve;
    /// Degrees by which a shot from the hip throws the muzzle up.
    float Climb = 0;
    /// Metres across.
    float FlashSize = 0.2f;

    AudioClip fireSnd, reloadSnd, noammoSnd{"gun_empty"}, readySnd{"gun_ready"};
    ShellTuning Shell;
};

/// By weapon id. Throws FileError.
std::vector<WeaponTuning> LoadWeaponTunings();

} // namespace redoubt
