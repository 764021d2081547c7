/*
 * Draws the passing sights of a bot's gunfire: tracers, a laser beam and muzzle flashes. The
 * builders return components on objects that are switched off, and switching an object on starts
 * its effect. Tracers and flashes switch themselves off when they are done, while the laser stays
 * until its user hides it. Tracer and beam are cut short at world collision by a raycast, and both
 * are redrawn in LateUpdate.
 */
#include "battle/bots/gun/GunEffects.h"

#include "game/GameManager.h"
#include "platform/physics/Physics.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

constexpr float kTracerLength = 5, kTracerWidth = 0.07f;

constexpr float kLaserTremble = 0.2f, kLaserTrembleRate = 10;
/// The beam rests on the chest: aimed at the eyes, the player would see it end on.
constexpr float kLaserDrop = 0.4f;
constexpr float kLaserWidth = 0.035f;
const Color kLaserColor = Color::Hex(0xFF2018, 0.85f);

constexpr float kChanceOfSmoke = 0.2f;
const Color kFlashColor = Color::Hex(0xFFC060);

// Switched off before any component is added, so no effect starts while it is still being set up.
Object& AddHiddenChild(Object& parent, std::string name) {
    Object& child = parent.AddChild(std::move(name));
    child.SetActive(false);
    return child;
}

SpriteQuad& AddGlow(Object& object, EffectSprite sprite, float size, Color tint) {
    auto& glow = object.Add<SpriteQuad>();
    glow.Sprite = sprite;
    glow.Size = Vec2(size);
    glow.Tint = tint;
    glow.Faces = SpriteQuad::Facing::Camera;
    return glow;
}

} // namespace

void BotBullet::Fly(Vec3 from, Vec3 to) {
    path_ = {from, Normalized(to - from)};
    const auto wall = System<Physics>().Raycast(path_, glm::distance(from, to), GameManager::Me->LayerWorldCollision);
    // With no wall in the way the flight ends at the target point.
    length_ = wall ? wall->Distance : glm::distance(from, to);
    StartTime = Time().Now;
    Owner().SetActive(true);
}

void BotBullet::LateUpdate() {
    // The current frame's time is added so that the tracer already has some length in the frame it
    // is fired.
    const float flown = Speed * (Time().Now - StartTime + Time().Delta);
    LineRenderer& line = *Owner().Get<LineRenderer>();
    line.From = path_.At(std::max(flown - kTracerLength, 0.0f));
    line.To = path_.At(std::min(flown, length_));
    // The object stays on until the tail arrives too. With a length of 20 metres, at 12 flown the
    // line runs from 7 to 12, at 22 from 17 to 20, and at 25 it goes out.
    if (flown - kTracerLength >= length_) Owner().SetActive(false);
}

void BotLaser::LateUpdate() {
    if (!Target) return;
    const Vec3 noise{Rng().Range(-1.0f, 1.0f), Rng().Range(-1.0f, 1.0f), Rng().Range(-1.0f, 1.0f)};
    // Easing toward a new random point each frame makes the beam wander instead of jump. The
    // offset is in metres at the target, at most 0.2 along each axis.
    RandomNoise = Lerp(RandomNoise, noise * kLaserTremble, kLaserTrembleRate * Time().Delta);
    const Vec3 from = Owner().Position();
    const Vec3 toTarget = Target->Position() - kUp * kLaserDrop - from;
    // The direction follows the target every frame, but the raycast runs only every 0.2 seconds,
    // so the length may lag a little behind a wall. OnEnable clears the timer, so a beam just
    // switched on is measured at once.
    if (time <= 0) {
        const auto wall =
            System<Physics>().Raycast(from, toTarget, glm::length(toTarget), GameManager::Me->LayerWorldCollision);
        length_ = wall ? wall->Distance : glm::length(toTarget);
        time = interval;
    }
    time -= Time().Delta;
    LineRenderer& line = *Owner().Get<LineRenderer>();
    line.From = from;
    line.To = from + Normalized(toTarget + RandomNoise) * length_ * LaserScaleCorrection;
}

void MuzzleFlashBot::OnEnable() {
    flashTimer = 0;
    Object& flash = Owner();
    flash.SetLocalRotation(Euler(0, 0, static_cast<float>(Rng().Range(0, 360))));
    // The smoke is played in the world and not under the flash, which is switched off after a few
    // frames.
    if (Rng().Chance(kChanceOfSmoke)) PlayParticles(GetWorld(), "gunSmoke", flash.Position(), flash.Forward());
}

// With a lifetime of 0.04 and frames of 1/60 second, the first three calls see 0, 0.017 and 0.033,
// and the fourth sees 0.05 and ends the flash.
void MuzzleFlashBot::Update() {
    // Tested before it is counted, so that even the longest frame shows the flash once.
    if (flashTimer > FlashLifeTime) Owner().SetActive(false);
    flashTimer += Time().Delta;
}

BotBullet& BuildBotBullet(Object& parent, Color tint) {
    Object& object = AddHiddenChild(parent, "Tracer");
    auto& line = object.Add<LineRenderer>();
    line.Sprite = EffectSprite::Tracer;
    line.Width = kTracerWidth;
    line.Tint = tint;
    line.Additive = false;
    return object.Add<BotBullet>();
}

BotLaser& BuildBotLaser(Object& muzzle) {
    Object& object = AddHiddenChild(muzzle, "Laser");
    auto& line = object.Add<LineRenderer>();
    line.Width = kLaserWidth;
    line.Tint = kLaserColor;
    line.Additive = false;
    AddGlow(object, EffectSprite::Star, 0.45f, kLaserColor);
    return object.Add<BotLaser>();
}

MuzzleFlashBot& BuildMuzzleFlashBot(Object& muzzle) {
    Object& object = AddHiddenChild(muzzle, "Flash");
    object.SetLocalPosition(kForward * 0.12f);
    // Blended under the glow, so that it also shows against sand and snow.
    AddGlow(object, EffectSprite::Flash, 0.55f, kFlashColor);
    AddGlow(object, EffectSprite::Soft, 0.4f, kWhite).Additive = true;
    auto& flash = object.Add<MuzzleFlashBot>();
    flash.FlashLifeTime = 0.04f;
    return flash;
}

} // namespace redoubt
