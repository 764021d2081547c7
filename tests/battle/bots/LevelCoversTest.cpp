/*
 * Plays a real level with a full team of strikers and moves the player from cover to cover,
 * waiting each time until the whole team has taken cover nearby. The fixture loads the level's
 * scenery, colliders and covers into the arena before Begin is called. A test instance runs for
 * each level name listed at the end.
 */
#include "battle/bots/Arena.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/ModelColliders.h"
#include "platform/render/model/ModelInstance.h"

namespace redoubt {
namespace {

struct LevelCovers : testing::TestWithParam<const char*>, Arena {
    LevelCovers() {
        ModelInstance& level = SpawnLevel(Scene.Create("Scenery"), GetParam());
        AddColliders(level, Layers::WorldCollision);
        Level.Covers = level.Source->Covers;
    }

    bool AllAreInCoverNear(Vec3 player) const {
        return std::ranges::all_of(GameManager::StrikerBots, [&](const Ref<BotStriker>& striker) {
            return striker->AnimatorComponent->GetBool("InsideCover") &&
                   glm::distance(striker->Owner().Position(), player) < 15;
        });
    }
};

TEST_P(LevelCovers, CanBeReachedAndTheTeamFollowsThePlayerAllOverTheLevel) {
    Begin();
    // The first Begin comes before this query; the point found on walkable ground then becomes the
    // start for the second.
    const std::optional<Vec3> start = Scene.Get<Navigation>().NearestPoint({0, 0, -20}, 6);
    ASSERT_TRUE(start);
    Begin({0, 1, 2}, *start);
    Game.Frame();
    Game.Frame();
    const auto& usable = StrikeCoverManager::Me->CanMoveCovers;
    // With 100 covers in the level, at least 86 must be usable.
    ASSERT_GT(usable.size(), Level.Covers.size() * 0.85);
    for (int leg = 0; leg < 25; ++leg) {
        const Vec3 player = Scene.Rng.Pick(usable)->Owner().Position();
        PlayerAssets::Me->PlaceAt(player);
        const bool arrived = RunUntil(45, [&] { return AllAreInCoverNear(player); });
        ASSERT_TRUE(arrived) << "with the player at " << player.x << ", " << player.z;
    }
}

INSTANTIATE_TEST_SUITE_P(, LevelCovers, testing::Values("Level0", "Level1", "Level2", "Level3", "Level4"));

} // namespace
} // namespace redoubt
