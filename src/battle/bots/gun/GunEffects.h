#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace redoubt {

/// A tracer. It is only seen: it hits nothing and hurts nobody.
class BotBullet final : public Component {
public:
    /// Metres a second.
    float Speed = 100;

    /// Switches its object on for as long as the flight takes.
    void Fly(Vec3 from, Vec3 to);

    void LateUpdate() override;

private:
    Ray path_;
    float length_ = 0;
    float StartTime = 0;
};

/// The beam of a laser sight, which trembles on its target and stops at walls.
class BotLaser final : public Component {
public:
    Ref<Object> Target;
    /// The share of its length that is drawn.
    float LaserScaleCorrection = 1;

    void OnEnable() override { time = 0; }
    void LateUpdate() override;

private:
    /// Seconds between two measurements of its length.
    static constexpr float interval = 0.2f;

    Vec3 RandomNoise{0};
    float time = 0;
    float length_ = 0;
};

/// A muzzle flash, which shows briefly whenever its object is switched on.
class MuzzleFlashBot final : public Component {
public:
    float FlashLifeTime = 0.1f;

    void OnEnable() override;
    void Update() override;

private:
    float flashTimer = 0;
};

// Each makes a child that is switched off.
BotBullet& BuildBotBullet(Object& parent, Color tint);
BotLaser& BuildBotLaser(Object& muzzle);
MuzzleFlashBot& BuildMuzzleFlashBot(Object& muzzle);

} // namespace redoubt
