#pragma once

#include <vector>

#include "foundation/database/ItemRows.h"
#include "platform/core/Curve.h"
#include "platform/scene/Component.h"

namespace redoubt {

class AudioSource;
class DefendTower;
class ParticleSystem;

/// Waits its fuse, acts once on the living defenders whose towers lie within its radius, and is gone.
class Grenade : public Component {
public:
    void OnFirstFrame() override;

    /// Seconds.
    int ExplodeDelay = 2;

protected:
    std::vector<DefendTower*> TowersWithin(float radius) const;

private:
    virtual void Explode() = 0;
};

/// Wounds.
class FragGerenade final : public Grenade {
public:
    /// The damage factor over the squared distance as a fraction of the squared radius.
    Curve DamageCurve{{0, 1}, {0.15f, 1}, {1, 0.25f}};

private:
    void Explode() override;
};

/// Blinds.
class FlashBangGerenade final : public Grenade {
    void Explode() override;
};

/// Wraps defenders in smoke.
class SmokeGerenade final : public Grenade {
    void Explode() override;
};

/// The cloud of a smoke grenade: it hisses, thins out toward its end, and removes itself.
class SmokeEffect final : public Component {
public:
    void OnFirstFrame() override;
    void Update() override;

    Ref<ParticleSystem> Smoke;
    Ref<AudioSource> SmokeLoop;
    float SmokeLoopMaxVolumne = 0.5f;
    float SmokeDuration = 100;
    /// No new smoke is made.
    bool IsFinished = false;

private:
    float StartTime = 0;
};

} // namespace redoubt
