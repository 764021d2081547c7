/*
 * Builds small scenes of blocks in a Yard, then asks Navigation for paths and lets NavAgents walk
 * them. The first tests check the geometry of single queries; the later ones step the game frame
 * by frame and check agents on the way as well as at their goals.
 */
#include "platform/navigation/Navigation.h"

#include "platform/navigation/NavAgent.h"
#include "platform/physics/Yard.h"
#include "support/Near.h"

namespace redoubt {
namespace {

struct Walking : testing::Test, Yard {
    // The ground already stands here, since the Yard base is built first. Blocks added after this
    // call but before the first query are still expected to shape paths; after a query, the second
    // test rebuilds before it expects a new wall to count.
    Walking() { Ways.Rebuild(MaskOf(kScenery)); }

    Navigation& Ways = Scene.Get<Navigation>();
};

TEST_F(Walking, PathsGoRoundWallsAndUpRampsButNotIntoBuildings) {
    Block({0, 1, 0}, {10, 2, 0.3f});
    Block({20, 3, 0}, {10, 6, 10}, Euler(0, 30, 0));
    Block({-20, 1, 0}, {6, 2, 6});
    // The ramp's upper face climbs 6.4 * sin(18.4°), about 2 metres, from the ground to the top of
    // the block before it. The turned building has no ramp, so its roof stays out of reach.
    Block({-20, 0.9f, -5.9f}, {3, 0.2f, 6.4f}, Euler(-18.4f, 0, 0));

    const std::vector<Vec3> path = Ways.FindPath({1, 0, -4}, {1, 0, 4});
    ASSERT_GE(path.size(), 3u);
    EXPECT_NEAR(path[1].x, 5.5f, 0.4f);
    EXPECT_THAT(path.back(), IsNear(Vec3(1, 0, 4), 0.01f));
    EXPECT_TRUE(Ways.CanReach({0, 0, -4}, {-20, 2, 0}));
    EXPECT_FALSE(Ways.CanReach({0, 0, -4}, {20, 6, 0}));
    EXPECT_FALSE(Ways.NearestPoint({20, 0, 0}));
    // The ground ends 45 metres from the centre; a goal beyond it gives an empty path, not one
    // that stops at the edge.
    EXPECT_THAT(Ways.FindPath({0, 0, -4}, {500, 0, 0}), testing::IsEmpty());
}

float Length(const std::vector<Vec3>& path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
    return length;
}

TEST_F(Walking, AWalkAcrossTheWholeGroundIsAsShortAsTheWallsLetIt) {
    EXPECT_EQ(Ways.FindPath({-40, 0, -40}, {40, 0, 40}).size(), 2u) << "open ground is crossed in a straight line";

    Block({0, 1, 0}, {60, 2, 0.3f});
    Ways.Rebuild(MaskOf(kScenery));
    const std::vector<Vec3> path = Ways.FindPath({-2, 0, -10}, {-2, 0, 10});
    ASSERT_FALSE(path.empty());
    EXPECT_THAT(path.back(), IsNear(Vec3(-2, 0, 10), 0.01f));
    // From x = -2 the wall's left end is 28 metres away and the right one 32, so the path's
    // leftmost corner must lie just past x = -30.
    EXPECT_NEAR(std::ranges::min(path, {}, [](Vec3 corner) { return corner.x; }).x, -30.4f, 0.3f);
    // Round the nearer end of the wall, a walker's half width from it. Detour's corridor is not always the tautest.
    const float taut = 2 * glm::distance(Vec2(-2, 10), Vec2(-30.4f, 0.55f)) + 1.1f;
    EXPECT_NEAR(Length(path), taut, 0.05f * taut);
}

TEST_F(Walking, AgentsReachTheirGoalsWithoutTouchingWallsOrEachOther) {
    Block({0, 1, 0}, {10, 2, 0.3f});
    auto& north = Place({3, 0, -4}).Add<NavAgent>();
    auto& south = Place({3, 0, 4}).Add<NavAgent>();
    // The two swap places round the same end of the wall, so they have to meet on the way.
    north.SetDestination({3, 0, 4});
    south.SetDestination({3, 0, -4});
    for (int frame = 0; frame < 480; ++frame) {
        Game.Frame();
        ASSERT_GT(glm::distance(north.Owner().Position(), south.Owner().Position()), 0.55f);
        // Raised by kUp, the sphere clears the ground, and the agents have no colliders, so
        // whatever it finds is the wall.
        ASSERT_THAT(Solids.OverlapSphere(north.Owner().Position() + kUp, 0.2f, kAllLayers), testing::IsEmpty());
    }
    EXPECT_THAT(north.Owner().Position(), IsNear(Vec3(3, 0, 4), 0.1f));
    EXPECT_THAT(south.Owner().Position(), IsNear(Vec3(3, 0, -4), 0.1f));
}

TEST_F(Walking, AnAgentCanAdviseABodyThatMovesByItself) {
    Block({0, 1, 0}, {10, 2, 0.3f});
    Object& body = Place({0, 0, -4});
    auto& agent = body.Add<NavAgent>();
    // The agent now only advises: the loop below moves the body by Velocity() and reports its
    // place back before each frame.
    agent.UpdatePosition = agent.UpdateRotation = false;
    agent.SetDestination({0, 0, 4});
    // Stopping keeps the destination, as Resume() below walks on without setting it again.
    agent.Stop();
    Game.Run(0.5f);
    EXPECT_EQ(agent.Velocity(), Vec3(0));

    agent.SetNextPosition({0, 0, 1});
    EXPECT_LT(agent.NextPosition().z, -0.3f) << "the wall is in the way";

    agent.Resume();
    for (int frame = 0; frame < 720; ++frame) {
        agent.SetNextPosition(body.Position());
        // A rebuild halfway must not make the agent forget its goal.
        if (frame == 100) Ways.Rebuild(MaskOf(kScenery));
        Game.Frame();
        body.SetPosition(body.Position() + Normalized(agent.Velocity()) * 0.025f);
    }
    EXPECT_THAT(body.Position(), IsNear(Vec3(0, 0, 4), 0.3f));

    body.SetPosition({8, 0, 8});
    // Switching off and on makes the agent start afresh from its owner's position and drop the old
    // destination; otherwise it would have drifted off within the half second.
    agent.SetEnabled(false);
    agent.SetEnabled(true);
    Game.Run(0.5f);
    EXPECT_THAT(agent.NextPosition(), IsNear(Vec3(8, 0, 8), 0.01f));
}

} // namespace
} // namespace redoubt
