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

/// A light that dies away and takes its object with it.
class BlastLight final : public TimedEffect {
public:
    Ref<PointLight> Light;

private:
    void Apply(float progress) override {
        Light->Intensity = 3 * (1 - progress) * (1 - progress);
        if (progress >= 1) Owner().Destroy();
    }
};

void LightUp(World& world, Vec3 position, Color tint, float range) {
    Object& object = world.Create("Blast Light");
    object.SetPosition(position + kUp);
    BlastLight& blast = object.Add<BlastLight>();
    blast.GraphTimeMultiplier = 0.45f;
    blast.Light = object.Add<PointLight>();
    blast.Light->Tint = tint;
    blast.Light->Range = range;
}

void Scorch(World& world, Vec3 position) {
    const auto ground =
        world.Get<Physics>().Raycast(position, -kUp, kScorchReach, GameManager::Me->LayerWorldCollision);
    if (!ground || ground->Target().Name() != "Ground") return;
    Object& mark = world.Create("Scorch");
    mark.SetPose(ground->Point + kUp * kScorchLift, FromToRotation(kForward, ground->Normal));
    mark.Add<FPSRandomRotateAngle>();
    SpriteQuad& quad = mark.Add<SpriteQuad>();
    quad.Sprite = EffectSprite::Smoke;
    quad.Faces = SpriteQuad::Facing::Surface;
    quad.Size = Vec2(kScorchSize);
    quad.Tint = Color::Hex(0x181410, 0.7f);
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
