/*
 * Shows where a bullet met a surface: particles and a sound chosen by the material, and on most
 * materials a hole. The hole is an object of its own that counts down, fades and destroys itself,
 * so the caller has nothing to clean up.
 */
#include "battle/player/effects/BulletImpact.h"

#include "platform/audio/Audio.h"
#include "platform/physics/Physics.h"
#include "platform/render/MaterialType.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

constexpr float kHoleSeconds = 8, kHoleFadeSeconds = 1.5f;
constexpr float kHoleSize = 0.11f, kHoleLift = 0.012f;
constexpr Color kHoleColor = Color::Hex(0x241E1A, 0.85f);
constexpr float kImpactVolume = 0.6f;

/// Fades out, and then removes its object.
class BulletHole final : public SpriteQuad {
public:
    void Update() override {
        secondsLeft_ -= Time().Delta;
        // The fade covers only the last 1.5 of the 8 seconds. With 0.75 seconds left the fraction
        // is 0.5, and the alpha is 0.85 * 0.5 = 0.425.
        Tint.A = kHoleColor.A * Fraction(secondsLeft_, kHoleFadeSeconds);
        if (secondsLeft_ <= 0) Owner().Destroy();
    }

private:
    float secondsLeft_ = kHoleSeconds;
};

void LeaveHole(World& world, const Hit& hit) {
    BulletHole& hole = world.Create("Bullet Hole").Add<BulletHole>();
    hole.Sprite = EffectSprite::Hole;
    hole.Faces = SpriteQuad::Facing::Surface;
    hole.Size = Vec2(kHoleSize);
    hole.Tint = kHoleColor;
    const Quat turn = Euler(0, 0, world.Rng.Range(0.0f, 360.0f));
    // The lift along the normal keeps the quad from lying in the same plane as the surface. The
    // random turn is applied first, about the hole's own facing axis, so it varies the look
    // without tilting the hole.
    hole.Owner().SetPose(hit.Point + hit.Normal * kHoleLift, FromToRotation(kForward, hit.Normal) * turn);
}

} // namespace

void ShowBulletImpact(const Hit& hit) {
    using Kind = MaterialType::MaterialTypeEnum;
    World& world = hit.Target().GetWorld();
    const MaterialType* material = hit.Target().Get<MaterialType>();
    // Scenery without a MaterialType is treated as plaster, and so gets dust and a hole.
    const Kind kind = material ? material->TypeOfMaterial : Kind::Plaster;
    const bool rings = kind == Kind::Metall || kind == Kind::Glass;
    PlayParticles(world, rings ? "sparks" : "impact", hit.Point, hit.Normal);
    world.Get<Audio>().PlayAt({rings ? "impact_metal" : "impact_ground"}, hit.Point, kImpactVolume);
    if (kind != Kind::Water && kind != Kind::Folliage) LeaveHole(world, hit);
}

} // namespace redoubt
