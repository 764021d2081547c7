#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace redoubt {

class Camera;
class FPSPlayer;
class FPSRigidBodyWalker;
class GUICrossHair;
class GUIHitmanager;
class InputControl;
class Ironsights;
class PlayerWeapons;
class SmoothMouseLook;
class SoundManager;
struct Hit;

/// The way into the first-person rig. It sits on the camera, and carries that along with the player's body.
class PlayerAssets : public Component {
public:
    static inline Ref<PlayerAssets> Me;

    /// Makes this `Me`. The rig may still be switched off.
    void Initialize();
    /// Stands the player on that point of the ground, at rest, with the camera already there.
    void PlaceAt(Vec3 ground);
    /// Through the exact centre of the view.
    Ray AimRay() const;
    /// What a shot would hit now.
    std::optional<Hit> CastAim() const;

    void LateUpdate() override;

    /// The body, whose position is the middle of its capsule; the holder of the guns; the camera's parent.
    Ref<Object> playerObj, weaponObj, CameraObj;
    Ref<Camera> FPSCamera;
    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<Ironsights> IronsightsComponent;
    Ref<InputControl> InputComponent;
    Ref<SmoothMouseLook> MouseLookComponent;
    Ref<PlayerWeapons> WeaponsComponent;
    Ref<SoundManager> SoundManagerComponent;
    /// Parts of the battle screen; empty until the first strike.
    Ref<GUICrossHair> CrossHairControler;
    Ref<GUIHitmanager> Hitmanager;
    /// Empty unless the drone is out.
    Ref<Object> SampleDrone;

    /// The head bob: pitch, yaw and roll, and the eye's place to the right of and above the body's middle.
    Vec3 bobAngles{0};
    float dampOriginX = 0, dampOriginY = 0;
    /// Seconds by which the camera trails the body.
    float camSmoothSpeed = 0.075f;

private:
    void MoveEye();

    Vec3 tempLerpPos{0}, dampVel{0};
    float lerpSpeedAmt = 0;
};

} // namespace redoubt
