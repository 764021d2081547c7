/*
 * Loads each level as shipped, gives it colliders and walkable ground, and asks whether the game
 * can be played there: room for bases, reachable covers and pickups, a closed outer edge, and
 * built-in bases that stand clear of the scenery. The fixture's two questions, whether a point can
 * be walked to from the yard and whether a tower fits there, combine navigation with physics
 * queries. Positions stored on the layout grid are converted to world space before they are
 * tested.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/level/LayoutGrid.h"
#include "foundation/Serialize.h"
#include "platform/Engine.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/ModelColliders.h"
#include "platform/physics/Physics.h"
#include "platform/render/model/ModelInstance.h"
#include "platform/render/model/ModelLibrary.h"
#include "support/ShippedContent.h"

namespace redoubt {
namespace {

constexpr int kScenery = 0;
/// Open ground in every level, from which all else must be reached.
constexpr Vec3 kYard{-10.5f, 0, 8.5f};
constexpr float kTowerRadius = 1.6f;

std::string Place(Vec3 point) {
    return fmt::format("{:.1f}, {:.1f}", point.x, point.z);
}

/// One region's level, with its colliders and its walkable ground.
struct ShippedLevel : testing::TestWithParam<int> {
    // The members below are initialised in the order of their declaration before this body runs,
    // so world, level, physics and navigation exist by now. The ways are rebuilt after the
    // colliders are added, since they are made from them.
    ShippedLevel() {
        AddColliders(SpawnLevel(Scene.Create("Level"), Source), kScenery);
        Ways.Rebuild(MaskOf(kScenery));
    }

    bool CanWalkTo(Vec3 point) { return Ways.CanReach(kYard, point); }

    bool HasRoomForATower(Vec3 feet) {
        // Twelve level rays, one every 30 degrees and 0.6 above the ground, must run 1.6 without a
        // hit.
        for (int degrees = 0; degrees < 360; degrees += 30)
            if (Solids.Raycast(feet + kUp * 0.6f, Euler(0, degrees, 0) * kForward, kTowerRadius, kAllLayers))
                return false;
        return CanWalkTo(feet);
    }

    /// Where a base's objects stand before the player has moved them.
    std::vector<GridPosition> FirstPlaces() const {
        // Regions above 0 have fixed places for the bomb and the safe, while region 0 takes its
        // places from a randomly made client.
        if (GetParam() > 0) {
            const RegionData& region = CommonDB::Regions[GetParam()];
            return {{region.DefaultBombX, region.DefaultBombY, region.DefaultBombZ},
                    {region.DefaultSafeX, region.DefaultSafeY, region.DefaultSafeZ}};
        }
        std::vector<GridPosition> places;
        Random random;
        // One generator serves all 40 draws, so they can differ, and each distinct place is kept
        // once. The new client is read from the static DefaultClient, so the reference is taken
        // afresh in each draw.
        for (int draw = 0; draw < 40; ++draw) {
            GameClient::CreateDefaultClient(CommonDB::DefaultUserRow, 0, random);
            const GameClient& start = *GameClient::DefaultClient;
            for (const GridPosition place :
                 {start.towers_data[0].Position, start.towers_data[1].Position, start.bomb_pos, start.safe_pos})
                if (std::ranges::count(places, place) == 0) places.push_back(place);
        }
        return places;
    }

    ShippedContent Content;
    Engine Game;
    World& Scene = Game.GetWorld();
    LevelPtr Source = Scene.Get<ModelLibrary>().LoadLevel(fmt::format("Level{}", GetParam()));
    Physics& Solids = Scene.Get<Physics>();
    Navigation& Ways = Scene.Get<Navigation>();
};

TEST_P(ShippedLevel, HasRoomForAWholeBase) {
    for (const GridPosition place : FirstPlaces())
        EXPECT_TRUE(HasRoomForATower(kLayoutGrid.ToWorld(place))) << Place(kLayoutGrid.ToWorld(place));

    // A lattice at the towers' least spacing. Twenty would only just hold a base; a layout needs choices.
    int sites = 0;
    // The steps run from -32.5 to 32.5, 14 along each axis, so 60 of 196 sites must do.
    for (float x = -32.5f; x < 35; x += 5)
        for (float z = -32.5f; z < 35; z += 5) sites += HasRoomForATower({x, 0, z});
    EXPECT_GE(sites, 60);
}

TEST_P(ShippedLevel, CoversAndPickupsCanBeReachedAndTheOutsideCannot) {
    // A cover is usable only if it can be reached and something solid stands within 1.5 in front
    // of it.
    const auto usable = std::ranges::count_if(Source->Covers, [&](const CoverSpot& cover) {
        return CanWalkTo(cover.Position) &&
               Solids.Raycast(cover.Position + kUp * 0.6f, cover.Forward, 1.5f, kAllLayers);
    });
    EXPECT_GE(usable, 100);

    EXPECT_GE(Source->BonusPoints.size(), 6u);
    for (const Vec3 point : Source->BonusPoints) {
        EXPECT_TRUE(CanWalkTo(point)) << Place(point);
        // The sphere's lowest point is 0.4 above the pickup's position, so the floor itself is not
        // counted.
        EXPECT_THAT(Solids.OverlapSphere(point + kUp * 1.2f, 0.8f, kAllLayers), testing::IsEmpty()) << Place(point);
    }

    // Twenty points along one edge, 38.5 from the centre, are turned by 90 degrees at a time to
    // cover all four sides.
    for (int side = 0; side < 4; ++side)
        for (float along = -38; along <= 38; along += 4) {
            const Vec3 outside = Euler(0, side * 90.0f, 0) * Vec3(along, 0, 38.5f);
            EXPECT_FALSE(CanWalkTo(outside)) << Place(outside);
        }
}

TEST_P(ShippedLevel, NoBuiltInBaseIsBuriedInTheScenery) {
    Random random;
    for (const auto& file : std::filesystem::recursive_directory_iterator(ContentPath("bases"))) {
        if (file.path().extension() != ".txt") continue;
        GameClient base(0, random);
        Serialize::LoadEmbedClientFromASCII(base, ReadFile(file.path()));
        // Regions count from 1 in these files and from 0 in the test's parameter: region 1 is
        // checked against Level0.
        if (base.region_id != GetParam() + 1) continue;
        std::vector places{base.bomb_pos, base.safe_pos};
        for (const auto& tower : base.towers_data)
            if (static_cast<int>(tower.ID) != 0) places.push_back(tower.Position);
        for (const GridPosition place : places) {
            const Vec3 feet = kLayoutGrid.ToWorld(place);
            EXPECT_TRUE(CanWalkTo(feet) && Solids.OverlapSphere(feet + kUp, 0.8f, kAllLayers).empty())
                << file.path() << " at " << Place(feet);
        }
    }
}

// The end is excluded, so this gives 0 to 4.
INSTANTIATE_TEST_SUITE_P(Regions, ShippedLevel, testing::Range(0, 5));

} // namespace
} // namespace redoubt
