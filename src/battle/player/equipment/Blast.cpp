/*
 * Shows and sounds the bursts of frag and flash grenades at a point in the world. Each burst joins
 * particles, a fading light and a sound, and the frag also burns a mark into ground close below
 * it. The light and the mark are objects of their own, so they outlive the grenade, which is
 * destroyed right after its blast.
 */
#include "battle/player/equipment/Blast.h"

#include "battle/player/effects/TimedEffects.h"
#include "game/GameManager.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Physics.h"
#include "platform/render/Lighting.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

/// Metres within which a blast is heard at full volume.
constexpr float kLoudWithin = 14;
constexpr float kScorchSize = 3, kScorchReach = 1, kScorchLift = 0.03f;
/// Seconds for the embers of a scorch to die down to soot.
constexpr float kScorchCooling = 4;

/// A light that dies away and takes its object with it.
class BlastLight final : public TimedEffect {
public:
    Ref<PointLight> Light;

private:
    void Apply(float progress) override {
        // The square takes most of the light away early: 3 at the start, 0.75 halfway, 0 at the
        // end.
        Light->Intensity = 3 * (1 - progress) * (1 - progress);
        if (progress >= 1) Owner().Destroy();
    }
};

void LightUp(World& world, Vec3 position, Color tint, float range) {
    Object& object = world.Create("Blast Light");
    // Raised above the blast, so that the light falls onto the ground instead of starting in it.
    object.SetPosition(position + kUp);
    BlastLight& blast = object.Add<BlastLight>();
    blast.GraphTimeMultiplier = 0.45f;
    // Apply uses Light without a check, so it has to be set before the effect first runs.
    blast.Light = object.Add<PointLight>();
    blast.Light->Tint = tint;
    blast.Light->Range = range;
}

void Scorch(World& world, Vec3 position) {
    const auto ground =
        world.Get<Physics>().Raycast(position, -kUp, kScorchReach, GameManager::Me->LayerWorldCollision);
    // A burst more than a metre up, or over an object with another name, leaves no mark. Renaming
    // the ground object would end all scorches.
    if (!ground || ground->Target().Name() != "Ground") return;
    Object& mark = world.Create("Scorch");
    // The lift keeps the quad from flickering against the surface that it lies on, and the
    // rotation lets it follow a slope.
    mark.SetPose(ground->Point + kUp * kScorchLift, FromToRotation(kForward, ground->Normal));
    mark.Add<FPSRandomRotateAngle>();
    SpriteQuad& quad = mark.Add<SpriteQuad>();
    quad.Sprite = EffectSprite::Smoke;
    quad.Faces = SpriteQuad::Facing::Surface;
    quad.Size = Vec2(kScorchSize);
    auto& cooling = mark.Add<FPSShaderColorGradient>();
    cooling.GraphTimeMultiplier = kScorchCooling;
    // The times are shares of kScorchCooling: the red at 0.12 is reached after 0.48 seconds, the
    // brown at 0.3 after 1.2.
    cooling.Colors = {{{0, Color::Hex(0xFFB040, 0.95f)},
                       {0.12f, Color::Hex(0xE0501C, 0.9f)},
                       {0.3f, Color::Hex(0x4A2A1C, 0.8f)},
                       {1, Color::Hex(0x181410, 0.7f)}}};
}

} // namespace

void ShowFragBlast(World& world, Vec3 position) {
    PlayParticles(world, "explosion", position);
    PlayParticles(world, "dust", position);
    LightUp(world, position, Color::Hex(0xFFA040), 12);
    Scorch(world, position);
    PlayBlastSound(world, "explosion_frag", position);
}

void ShowFlashBlast(World& world, Vec3 position) {
    PlayParticles(world, "flashbang", position);
    LightUp(world, position, Color::Hex(0xE8F0FF), 18);
    PlayBlastSound(world, "explosion_flash", position);
}

void PlayBlastSound(World& world, const char* clip, Vec3 position) {
    world.Get<Audio>().PlayAt({clip}, position, 1, kLoudWithin);
}

} // namespace redoubt
