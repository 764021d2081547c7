#pragma once

#include "platform/core/Curve.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace redoubt {

/// The flash of the player's gun, its glow on the gun, and the smoke after a long burst.
class MuzzleFlashPlayer final : public Component {
public:
    void Flash();

    void OnEnable() override;
    void Update() override;

    /// Seconds: a burst longer than the first leaves smoke, and a pause of the second ends a burst.
    float RapidFiringDuration = 5, SmokeDelay = 0.3f;
    MaterialPtr GunMaterial;
    /// The glow over the time since the shot, in units of `GraphTimeMultiplier` seconds.
    Curve LightCurve{{0, 1}, {1, 0}};
    float GraphTimeMultiplier = 1, GraphIntensityMultiplier = 1;
    Ref<Object> FlashObject, SmokeObject;

private:
    static constexpr float kLongAgo = 100;

    bool RapidFiring = false;
    float FlashTimer = kLongAgo, FlashDuration = 0, RapidFireStartTime = 0;
};

/// `size` is the flash's width in metres. Call it within World::Build.
MuzzleFlashPlayer& BuildMuzzleFlash(Object& muzzle, float size, MaterialPtr gunMaterial);

} // namespace redoubt
