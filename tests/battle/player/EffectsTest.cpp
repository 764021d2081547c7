/*
 * Runs sounds, muzzle flashes and timed material effects in a real engine and reads the audio
 * source, materials and objects they drive. Time passes only through the engine's Run and Frame,
 * so each check belongs to a known moment of the effect.
 */
#include <gtest/gtest.h>

#include "battle/player/SoundManager.h"
#include "battle/player/effects/MuzzleFlashPlayer.h"
#include "battle/player/effects/TimedEffects.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"

namespace redoubt {
namespace {

TEST(SoundManager, PlaysTheLoudestShotOfAnInterval) {
    Engine engine;
    Object& object = engine.GetWorld().Create("Sounds");
    const AudioSource& source = object.Add<AudioSource>();
    SoundManager& sounds = object.Add<SoundManager>();
    sounds.AddShootSound({"shot_sniper"}, 900);
    sounds.AddShootSound({"shot_rifle"}, 0);
    sounds.AddShootSound({"shot_pistol"}, 100);
    // The lowest number wins: 0 beats 900 and 100, although that shot came neither first nor last.
    // The choice is visible at once, but is played and cleared only when the engine runs.
    EXPECT_EQ(sounds.ShootClip->Name, "shot_rifle");
    engine.Run(0.1f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FALSE(sounds.ShootClip);
}

TEST(MuzzleFlash, OnlyALongUnbrokenBurstLeavesSmoke) {
    for (const auto& [interval, smokes] : {std::pair(0.25f, true), std::pair(0.4f, false)}) {
        Engine engine;
        World& world = engine.GetWorld();
        const auto gun = std::make_shared<Material>();
        MuzzleFlashPlayer& muzzle = *world.Build([&] { return &BuildMuzzleFlash(world.Create("Muzzle"), 0.2f, gun); });
        // Shots 0.25 apart count as one burst and 0.4 apart do not, though both guns fire for the
        // same total time.
        while (world.Time.Now < muzzle.RapidFiringDuration + 1) {
            muzzle.Flash();
            engine.Run(interval);
        }
        engine.Run(muzzle.SmokeDelay);
        EXPECT_EQ(muzzle.SmokeObject->IsActive(), smokes) << interval;
        EXPECT_FALSE(muzzle.FlashObject->IsActive());
        EXPECT_EQ(gun->Flash, 0);
    }
}

TEST(TimedEffects, StartAgainFromTheSameColourEachTimeTheyAreSwitchedOn) {
    Engine engine;
    Object& object = engine.GetWorld().Create("Effect");
    Material& look = *object.Add<MeshRenderer>().Look;
    // A decal has no material: the gradient takes its tint.
    Object& decal = engine.GetWorld().Create("Decal");
    SpriteQuad& quad = decal.Add<SpriteQuad>();
    // Halfway from white to clear the gradient gives 0.5, which times the red of 0.5 makes 0.25.
    look.Tint = quad.Tint = {0.5f, 1, 1, 1};
    for (Object* effect : {&object, &decal})
        effect->Add<FPSShaderColorGradient>().Colors = {{{0, kWhite}, {1, kClear}}};
    // The second run catches an effect that starts from the faded tint: it would begin at clear
    // and never reach 0.25.
    for (int run = 0; run < 2; ++run) {
        object.SetActive(true);
        decal.SetActive(true);
        engine.Run(0.5f);
        EXPECT_NEAR(look.Tint.R, 0.25f, 0.02f);
        EXPECT_NEAR(quad.Tint.R, 0.25f, 0.02f);
        engine.Run(1);
        EXPECT_EQ(look.Tint, kClear);
        EXPECT_EQ(quad.Tint, kClear);
        object.SetActive(false);
        decal.SetActive(false);
    }
}

TEST(TimedEffects, CurvesRunOnceAndLeaveTheirLastValue) {
    Engine engine;
    Object& object = engine.GetWorld().Create("Effect");
    const MaterialPtr look = object.Add<MeshRenderer>().Look;
    auto& glow = object.Add<FPSLightCurves>();
    glow.GunMaterial = look;
    glow.GraphIntensityMultiplier = 0.5f;
    auto& sweep = object.Add<FPSShaderFloatCurves>();
    sweep.ShaderProperty = "_Position";
    sweep.GraphTimeMultiplier = 2;
    sweep.GraphScaleMultiplier = 4;
    engine.Run(1);
    // After one second the glow has ended at 1 times 0.5. The sweep lasts two seconds, so it is
    // halfway to 4.
    EXPECT_NEAR(look->Flash, 0.5f, 0.01f);
    EXPECT_NEAR(look->SweepPosition, 2, 0.1f);
    engine.Run(2);
    EXPECT_EQ(look->SweepPosition, 4);
    // A finished curve must let go of the material: if it still wrote its last value, the flash
    // would return to 0.5 in the next frame.
    look->Flash = 0;
    engine.Frame();
    EXPECT_EQ(look->Flash, 0);
}

} // namespace
} // namespace redoubt
