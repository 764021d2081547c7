/*
 * Runs effects and a timer through the engine and judges them by particle counts and active flags.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/DisableLater.h"

namespace redoubt {
namespace {

class EffectTest : public testing::Test {
protected:
    Engine engine;
    World& world = engine.GetWorld();
    Object& object = world.Create("Effect");
};

TEST_F(EffectTest, ABurstPlaysAgainWhenSwitchedOnAndLeavesTheGamesDiceAlone) {
    // A copy of the generator: had the sparks drawn from world.Rng, the two next numbers at the
    // end would differ.
    Random untouched = world.Rng;
    const auto& sparks = object.Add<ParticleSystem>("sparks");
    engine.Frame();
    const int burst = sparks.ParticleCount();
    EXPECT_GT(burst, 0);
    engine.Run(1);
    EXPECT_FALSE(sparks.IsAlive());
    object.SetActive(false);
    object.SetActive(true);
    engine.Frame();
    EXPECT_EQ(sparks.ParticleCount(), burst);
    EXPECT_EQ(world.Rng.Next(), untouched.Next());
}

TEST_F(EffectTest, AStreamStandsStillWithGameTimeAndThinsOutAtRateZero) {
    auto& smoke = object.Add<ParticleSystem>("smokeCloud");
    engine.Run(2);
    const int cloud = smoke.ParticleCount();
    world.Time.Scale = 0;
    engine.Run(10);
    EXPECT_EQ(smoke.ParticleCount(), cloud);
    world.Time.Scale = 1;
    // Nothing new is emitted from here on. After 0.5 no particle has died yet; 4 more outlast them
    // all.
    smoke.RateScale = 0;
    engine.Run(0.5f);
    EXPECT_EQ(smoke.ParticleCount(), cloud);
    engine.Run(4);
    EXPECT_EQ(smoke.ParticleCount(), 0);
}

TEST_F(EffectTest, DisableLaterCountsFromTheLatestSwitchingOn) {
    object.Add<DisableLater>(1.0f);
    engine.Run(0.4f);
    object.SetActive(false);
    object.SetActive(true);
    // By now 1.3 have passed in all but 0.9 since the switch; the next 0.2 make it 1.1, past the
    // delay of 1.
    engine.Run(0.9f);
    EXPECT_TRUE(object.IsActive());
    engine.Run(0.2f);
    EXPECT_FALSE(object.IsActive());
}

} // namespace
} // namespace redoubt
