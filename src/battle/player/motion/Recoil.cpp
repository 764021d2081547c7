#include "battle/player/motion/Recoil.h"

#include "platform/scene/World.h"

namespace redoubt {
namespace {

/// Shares of the climb.
constexpr float kYawScatter = 0.3f, kRollScatter = 0.6f;
constexpr float kLeastSettleSeconds = 0.06f, kSettleSecondsPerDegree = 0.006f;

} // namespace

void Recoil::Jolt(float degrees) {
    const float yaw = Rng().Range(-kYawScatter, kYawScatter);
    const float roll = Rng().Range(-kRollScatter, kRollScatter);
    const Vec3 kick = Vec3(-1, yaw, roll) * degrees;
    settleSeconds_ = kLeastSettleSeconds + kSettleSecondsPerDegree * degrees;
    // Half of it shows with the flash, and the rest follows through.
    angles_ += kick / 2.0f;
    velocity_ += kick * (4 / settleSeconds_);
}

void Recoil::Update() {
    if (Time().Delta <= 0) return;
    angles_ = SmoothDamp(angles_, Vec3(0), velocity_, settleSeconds_, Time().Delta);
    Owner().SetLocalRotation(Euler(angles_));
}

} // namespace redoubt
