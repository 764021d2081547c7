#pragma once

#include "platform/core/Random.h"
#include "platform/render/effects/Effect.h"
#include "platform/render/effects/ParticlePreset.h"

namespace redoubt {

/// Plays a preset of content/particles.json at its object's pose and scale. It starts afresh whenever it is switched
/// on.
class ParticleSystem : public Effect {
public:
    explicit ParticleSystem(std::string preset) : presetName_(std::move(preset)) {}

    /// Starts the emission over, bursts included. Particles in flight stay.
    void Play();
    /// Ends the emission; particles in flight live out their time.
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    /// Emitting, or with particles in flight.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    /// Moves the effect on; `Update` does so by the frame's time.
    void Advance(float seconds);

    /// For an effect in the interface, which is `OnCanvas`: the emitter lies at `center`, seen along +z.
    void Draw(Canvas& canvas, Vec2 center, float pixelsPerMetre, float alpha = 1) const;

    void OnEnable() override;
    void Update() override;
    void AddQuads(std::vector<EffectQuad>& quads, const EffectView& view) const override;

    Color StartColor = kWhite; ///< multiplies the preset's colours
    float RateScale = 1;       ///< multiplies the preset's rates; 0 ends the stream
    bool PlaysOnEnable = true;
    bool FollowsObject = false; ///< particles move with the object, as a muzzle flash does
    bool OnCanvas = false;      ///< no camera sees it, it ignores its object's pose, and it runs in real time
    bool DestroysObjectWhenDone = false;

private:
    struct Particle {
        const ParticleLayer* Layer;
        Vec3 Position;
        Vec3 Velocity;
        Color Tint;
        float Age;
        float Life;
        float Size;
        float Angle;
        float Spin;
    };

    void Emit(const ParticleLayer& layer, int count);
    void Move(Particle& particle, float seconds) const;
    EffectQuad QuadOf(const Particle& particle, const EffectView& view) const;
    bool InWorldSpace() const { return !FollowsObject && !OnCanvas; }

    std::string presetName_;
    const ParticlePreset* preset_ = nullptr;
    std::vector<Particle> particles_;
    Random random_;
    float age_ = 0;
    bool emitting_ = false;
    bool burstIsDue_ = false;
};

/// Plays a preset once on an object of its own, which goes when it is done. `forward` is its +z, such as a wall's
/// normal.
ParticleSystem& PlayParticles(World& world, const std::string& preset, Vec3 position, Vec3 forward = kForward);

} // namespace redoubt
