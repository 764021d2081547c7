/*
 * Lets rigid bodies fall, collide, ignore each other and hang together by joints in a Yard, then
 * compares where they end up. Most tests set up their bodies, run the game for some seconds and
 * allow a small tolerance; the last one runs two worlds side by side and allows none.
 */
#include "platform/physics/Joint.h"
#include "platform/physics/Yard.h"
#include "support/Near.h"

namespace redoubt {
namespace {

struct Bodies : testing::Test, Yard {};

/// Limbs of half a metre, each the child of the one above, with their origins at their tops.
std::vector<Rigidbody*> HangChain(Yard& yard, Vec3 top, int limbs, bool hinged) {
    return yard.Scene.Build([&] {
        std::vector<Rigidbody*> chain;
        Collider* above = nullptr;
        for (int i = 0; i < limbs; ++i) {
            // The first limb gets no joint, so nothing holds the chain up and it drops as a whole.
            Object& limb = above ? above->Owner().AddChild("Limb") : yard.Place(top);
            if (above) {
                // Half a metre down is where the capsule above ends, so each joint sits at the
                // point where two limbs meet.
                limb.SetLocalPosition({0, -0.5f, 0});
                auto& joint = limb.Add<Joint>();
                joint.Connect(*above);
                joint.IsHinge = hinged;
                joint.Middle = {40, 0, 0};
            }
            above = &limb.Add<CapsuleCollider>(0.08f, 0.5f, Vec3(0, -0.25f, 0));
            chain.push_back(&limb.Add<Rigidbody>(4.0f));
        }
        return chain;
    });
}

TEST_F(Bodies, FallLandAndTellWhatTheyTouch) {
    Rigidbody& ball = Ball({0, 2, 0});
    std::vector<int> entered, exited;
    ball.CollisionEntered.Connect([&](const Collision& with) {
        entered.push_back(with.Layer);
        EXPECT_THAT(with.Normal, IsNear(kUp, 0.01f));
    });
    ball.CollisionExited.Connect([&](const Collision& with) { exited.push_back(with.Layer); });
    Game.Run(4);
    EXPECT_THAT(ball.Owner().Position(), IsNear(Vec3(0, 0.25f, 0), 0.02f));
    // One entry for the whole rest on the ground: a lasting contact is not reported again, and
    // CollisionExited waits until the impulse lifts the ball.
    EXPECT_THAT(entered, testing::ElementsAre(kScenery));
    EXPECT_THAT(exited, testing::IsEmpty());

    ball.AddImpulse(kUp * 5.0f);
    Game.Run(0.3f);
    EXPECT_GT(ball.Owner().Position().y, 1);
    EXPECT_THAT(exited, testing::ElementsAre(kScenery));
}

TEST_F(Bodies, MoveEvenlyFromFrameToFrameAndGoWhereCodePutsThem) {
    Rigidbody& ball = Ball({0, 5, 0});
    ball.UseGravity = false;
    ball.FreezeRotation = true;
    ball.Velocity = {6, 0, 0};
    Game.Run(0.1f);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = ball.Owner().Position().x;
        // Turning the object from code must not disturb its movement, which stays 6 / 60 = 0.1
        // metres a frame.
        ball.Owner().SetRotation(Euler(0, 10.0f * frame, 0));
        Game.Frame();
        EXPECT_NEAR(ball.Owner().Position().x - before, 0.1f, 1e-3f);
    }
    // The last turn was 19 * 10 = 190 degrees, which reads as -170.
    EXPECT_NEAR(YawOf(ball.Owner().Forward()), -170, 0.01f);
    ball.Velocity = Vec3(0);
    // With no speed and no gravity the body must stay where it was put; the simulation may not
    // pull it back to its former place.
    ball.Owner().SetPosition({-9, 3, 1});
    Game.Run(0.2f);
    EXPECT_THAT(ball.Owner().Position(), IsNear(Vec3(-9, 3, 1), 1e-3f));
}

TEST_F(Bodies, PassThroughOnlyWhatTheyWereToldToIgnore) {
    const Collider& shelf = Place({0, 1, 0}, 5).Add<BoxCollider>(Vec3(8, 0.2f, 2));
    Rigidbody& plain = Ball({-2, 2, 0});
    Rigidbody& ignoring = Ball({0, 2, 0});
    Rigidbody& apart = Ball({2, 2, 0});
    Rigidbody& held = Ball({0, 4, 0});
    held.IsKinematic = true;
    apart.Owner().SetLayer(6);
    // Layer 6 now meets scenery alone, so this ball falls through the shelf on layer 5 but lands
    // on the ground.
    Solids.SetCollidingLayers(6, MaskOf(kScenery));
    Game.Run(0.1f);
    // This exempts a single pair while the balls are already falling. The plain ball comes to rest
    // on the shelf's top at 1.1 plus its radius of 0.25, or 1.35; the exempt one reaches the
    // ground.
    Solids.IgnoreCollision(shelf, *ignoring.Owner().Get<Collider>());
    Game.Run(2);
    EXPECT_NEAR(plain.Owner().Position().y, 1.35f, 0.02f);
    EXPECT_NEAR(ignoring.Owner().Position().y, 0.25f, 0.02f);
    EXPECT_NEAR(apart.Owner().Position().y, 0.25f, 0.02f);
    EXPECT_EQ(held.Owner().Position().y, 4);
}

TEST_F(Bodies, DoNotTunnelThroughAThinWall) {
    Block({0, 2, 5}, {10, 4, 0.1f});
    Rigidbody& grenade = Ball({0, 1.5f, 0.13f}, 0.06f);
    // At 25 metres a second the ball covers about 0.42 metres in a frame, four times the wall's
    // thickness, so checking its place once a frame could miss the wall.
    grenade.Velocity = kForward * 25.0f;
    Game.Run(1);
    EXPECT_LT(grenade.Owner().Position().z, 5);
}

TEST_F(Bodies, JointsHoldTogetherAndKeepTheirRange) {
    for (const bool hinged : {true, false}) {
        // The second chain falls 20 metres aside, clear of what is left of the first.
        const auto chain = HangChain(*this, {hinged ? 0 : 20, 3, 0}, 3, hinged);
        chain[2]->Velocity = {3, 0, 12};
        Game.Run(4);
        for (size_t i = 1; i < chain.size(); ++i) {
            const Object& limb = chain[i]->Owner();
            EXPECT_THAT(limb.LocalPosition(), IsNear(Vec3(0, -0.5f, 0), 0.03f));
            // The swing is measured from the joint's Middle of 40 degrees, not from the straight
            // pose. A hinge must also keep its sideways axis, here to within 3 degrees.
            EXPECT_LT(AngleBetween(limb.LocalRotation() * kUp, Euler(40, 0, 0) * kUp), 49);
            EXPECT_TRUE(!hinged || AngleBetween(limb.LocalRotation() * kRight, kRight) < 3);
            EXPECT_NEAR(limb.Position().y, 0.2f, 0.3f);
        }
        // Nothing is checked afterwards: the run itself has to cope with a jointed limb going
        // away.
        chain[1]->Owner().Destroy();
        Game.Run(0.1f);
    }
}

TEST(TwoWorlds, WithOneSeedStayEqualToTheLastBit) {
    // Each Yard is built in place in the array, which matters because its Scene and Solids refer
    // into its own Game.
    Yard yards[] = {Yard(7), Yard(7)};
    for (int round = 0; round < 12; ++round) {
        // The worlds take turns within each round, so state shared between them would make them
        // drift apart.
        for (Yard& yard : yards) {
            const auto chain = HangChain(yard, kUp * 3.0f + yard.Scene.Rng.InsideUnitSphere(), 4, round % 2);
            chain[0]->Velocity = yard.Scene.Rng.InsideUnitSphere() * 4.0f;
            yard.Game.Run(0.25f);
        }
    }
    const auto first = yards[0].Scene.FindAll<Rigidbody>(), second = yards[1].Scene.FindAll<Rigidbody>();
    ASSERT_EQ(first.size(), 48u);
    // Bodies are paired by index, so FindAll must list them in the same order too: 12 rounds of 4
    // limbs, 48 in each world.
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i]->Owner().Position(), second[i]->Owner().Position());
}

} // namespace
} // namespace redoubt
