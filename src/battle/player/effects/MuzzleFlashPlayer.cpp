/*
 * Builds and runs the muzzle flash, its glow on the gun's material and the smoke that follows
 * sustained fire. Flash restarts FlashTimer, and Update compares that one timer with the flash
 * length, the pause that ends a burst and the end of the smoke. RapidFiring and RapidFireStartTime
 * remember when the current burst began.
 */
#include "battle/player/effects/MuzzleFlashPlayer.h"

#include "platform/render/Lighting.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

constexpr float kShortestFlash = 0.05f, kLongestFlash = 0.07f;
constexpr float kSmokeSeconds = 2;
constexpr Color kFlame = Color::Hex(0xFFB347), kCore = Color::Hex(0xFFF3CF);

Object& AddFlame(Object& flash, EffectSprite sprite, Vec2 size, Color tint) {
    SpriteQuad& quad = flash.AddChild("Flame").Add<SpriteQuad>();
    quad.Sprite = sprite;
    quad.Size = size;
    quad.Tint = tint;
    quad.Additive = true;
    return quad.Owner();
}

Object& AddFlash(Object& muzzle, float size) {
    Object& flash = muzzle.AddChild("Flash");
    flash.SetLocalPosition(kForward * size * 0.15f);
    AddFlame(flash, EffectSprite::Soft, Vec2(size * 1.5f), kFlame.WithAlpha(0.35f));
    AddFlame(flash, EffectSprite::Flash, Vec2(size), kFlame);
    AddFlame(flash, EffectSprite::Flash, Vec2(size * 0.6f), kCore);
    // Two quads laid along the barrel cross at a right angle, so the flame has width from the side
    // as well. For a size of 0.2 each is 0.09 wide and 0.32 long, centred 0.11 ahead of the flash
    // object.
    for (const float roll : {0.0f, 90.0f}) {
        Object& tongue = AddFlame(flash, EffectSprite::Spark, Vec2(0.45f, 1.6f) * size, kFlame);
        tongue.SetLocalPosition(kForward * size * 0.55f);
        tongue.SetLocalRotation(Euler(0, 0, roll) * Euler(90, 0, 0));
    }
    PointLight& light = flash.Add<PointLight>();
    light.Tint = kFlame;
    light.Intensity = 0.35f;
    light.Range = 5;
    return flash;
}

} // namespace

void MuzzleFlashPlayer::OnEnable() {
    // A timer far past each limit makes Update treat the last shot as long over, so switching the
    // gun on shows no flash.
    FlashTimer = kLongAgo;
    RapidFiring = false;
    FlashObject->SetActive(false);
    SmokeObject->SetActive(false);
}

void MuzzleFlashPlayer::Flash() {
    FlashTimer = 0;
    FlashDuration = Rng().Range(kShortestFlash, kLongestFlash);
    FlashObject->SetActive(true);
    FlashObject->SetLocalRotation(Euler(0, 0, static_cast<float>(Rng().Range(0, 360))));
    SmokeObject->SetActive(false);
    // Only the first shot of a burst sets the start time; later ones find RapidFiring already
    // true.
    if (!std::exchange(RapidFiring, true)) RapidFireStartTime = Time().Now;
}

void MuzzleFlashPlayer::Update() {
    // The time moves on last, so that even at a low frame rate each flash is drawn once.
    if (FlashTimer > FlashDuration) FlashObject->SetActive(false);
    // The burst is judged once, after the pause, and the measured time includes that pause. With a
    // limit of 1.5 and a delay of 0.3, shots from 10.0 to 11.3 are judged just after 11.6 and
    // leave smoke, while shots from 10.0 to 11.0 do not.
    if (RapidFiring && FlashTimer > SmokeDelay) {
        SmokeObject->SetActive(Time().Now - RapidFireStartTime > RapidFiringDuration);
        RapidFiring = false;
    }
    // The smoke goes 2.3 seconds after the last shot at the default delay, or at once when Flash
    // is called again.
    if (FlashTimer > SmokeDelay + kSmokeSeconds) SmokeObject->SetActive(false);
    GunMaterial->SetFloat("_FlashDns",
                          LightCurve.Evaluate(FlashTimer / GraphTimeMultiplier) * GraphIntensityMultiplier);
    FlashTimer += Time().Delta;
}

MuzzleFlashPlayer& BuildMuzzleFlash(Object& muzzle, float size, MaterialPtr gunMaterial) {
    auto& player = muzzle.Add<MuzzleFlashPlayer>();
    // OnEnable uses both FlashObject and SmokeObject, so they have to be set before it runs.
    player.FlashObject = AddFlash(muzzle, size);
    player.SmokeObject = muzzle.AddChild("Smoke");
    player.SmokeObject->Add<ParticleSystem>("barrelSmoke");
    player.GunMaterial = std::move(gunMaterial);
    player.GraphTimeMultiplier = 0.08f;
    player.GraphIntensityMultiplier = 0.5f;
    player.RapidFiringDuration = 1.5f;
    return player;
}

} // namespace redoubt
