/*
 * Checks the shipped content against the rules of the game: the bases, the missions, the opponents
 * offered at each trophy count, and the sprites whose names are put together from numbers. The
 * region tests run once for each region id. They load each base into a live world, then ask its
 * navigation and physics whether raiders can reach and shoot what they must. The others mostly
 * walk the CommonDB tables. Loops use EXPECT, so one run reports each failure with the mission,
 * file or name it belongs to.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "app/strike/Campaign.h"
#include "battle/base/DefendTower.h"
#include "battle/base/SpecialTower.h"
#include "battle/bots/BotDefenderTerrorist.h"
#include "battle/hangar/StrikerTracks.h"
#include "battle/hud/OppBaseData.h"
#include "battle/level/LayoutGrid.h"
#include "foundation/CommonDB.h"
#include "foundation/Funcs.h"
#include "foundation/Serialize.h"
#include "platform/core/Format.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/render/model/ModelLibrary.h"
#include "platform/widgets/Widgets.h"
#include "playtest/Trial.h"
#include "screens/armoury/Gear.h"
#include "screens/base/TowerStats.h"

namespace redoubt {
namespace {

constexpr int kRegions = 5, kMissionsPerRegion = 6;
/// Metres from the bomb case or the safe at which a walk may end: the mesh goes round them.
constexpr float kArmsLength = 2.5f;

// Searches the folder and its subfolders for .txt files and keeps the bases of one region. The map
// is keyed by path, so the order is the same on each run and a failure can name its file.
std::map<Path, GameClient> BasesIn(int regionId) {
    std::map<Path, GameClient> bases;
    for (const auto& file : std::filesystem::recursive_directory_iterator(ContentPath("bases"))) {
        if (file.path().extension() != ".txt") continue;
        // A fresh record for each file, so nothing is carried over from the base read before.
        GameClient base = GameManager::NewRecord();
        Serialize::LoadEmbedClientFromASCII(base, ReadFile(file.path()));
        if (base.region_id == regionId) bases.emplace(file.path(), base);
    }
    return bases;
}

/// The region as a player finds it on moving in.
GameClient EmptyBaseIn(int regionId) {
    const RegionData& row = CommonDB::Region(regionId);
    GameClient base = GameManager::NewRecord();
    base.region_id = regionId;
    // Clears the towers that a new record may bring, which leaves just the bomb and the safe at
    // the region's default places.
    base.towers_data.fill({});
    base.bomb_pos = {row.DefaultBombX, row.DefaultBombY, row.DefaultBombZ};
    base.safe_pos = {row.DefaultSafeX, row.DefaultSafeY, row.DefaultSafeZ};
    return base;
}

// Gives x and z, the two ground coordinates, for use in failure messages.
std::string Place(Vec3 point) {
    return Format("at {0:N1}, {1:N1}", point.x, point.z);
}

using Content = Campaign;

/// The parameter is the region's id.
struct RegionContent : Campaign, testing::WithParamInterface<int> {
    Navigation& Ways() { return game.GetWorld().Get<Navigation>(); }

    /// From a raider's eye, at a fighting distance, on ground that can be walked to.
    bool CanBeShot(const BotDefenderTerrorist& defender, Vec3 start) {
        const Vec3 head = defender.Head->Position();
        // Tries 18 directions, 20 degrees apart, on a circle of 8 metres around the defender. One
        // that works is enough.
        for (int degrees = 0; degrees < 360; degrees += 20) {
            const Vec3 feet = defender.Owner().Position() + Euler(0, degrees, 0) * kForward * 8.0f;
            const Vec3 eye = feet + kUp * 1.6f;
            // The ray runs from the defender's head to the raider's eye and is cut at the distance
            // between them, so a wall behind the raider does not count. The path is looked up just
            // when the view is free.
            if (!game.GetWorld().Get<Physics>().Raycast(head, eye - head, glm::distance(eye, head),
                                                        GameManager::Me->LayerWorldCollision) &&
                Ways().CanReach(start, feet))
                return true;
        }
        return false;
    }

    void ExpectSound(const GameClient& base, Vec3 start) {
        // Set before the load, which builds the objects of the current opponent.
        GameManager::Opponent = base;
        EXPECT_FALSE(LoadBaseObjects(GameMODE::Strike)) << "something was dropped or moved as misplaced";
        for (const BaseObject* object : AllBaseObjects()) {
            // Objects that are switched off take no part in the raid, so their places are not
            // checked.
            if (!object->Owner().IsActive()) continue;
            const Vec3 place = object->Owner().Position();
            EXPECT_TRUE(object->IsPositionCorrect()) << Place(place);
            // The walk may end up to 2.5 metres short, since the spot under the object itself need
            // not be walkable.
            EXPECT_TRUE(Ways().CanReach(start, place, kArmsLength)) << Place(place);
            if (const auto* tower = dynamic_cast<const DefendTower*>(object)) {
                EXPECT_TRUE(CanBeShot(*tower->TerroristBot, start)) << Place(place);
            }
        }
    }
};

TEST_P(RegionContent, EveryBaseStandsAsWrittenAndCanBeWonFromEverySpawnPoint) {
    std::map<Path, GameClient> bases = BasesIn(GetParam());
    // An ASSERT, because the next line reads the first base. With six missions in a region, at
    // least seven bases are needed.
    ASSERT_GT(bases.size(), kMissionsPerRegion);
    // Any base of the region will do here: the landing brings up the region, and ExpectSound swaps
    // the bases afterwards.
    LandAt(game, bases.begin()->second);

    // What one spawn point reaches, they all do, once each of them reaches that one.
    const Vec3 start = kLayoutGrid.ToWorld(GameManager::AttackPointPos);
    for (const GridPosition point : OppBaseData::Load(GetParam()).SpawnPoints)
        EXPECT_TRUE(Ways().CanReach(kLayoutGrid.ToWorld(point), start)) << Place(kLayoutGrid.ToWorld(point));

    // Not a file, but a label under which the untouched region goes through the same checks and
    // shows up in the trace.
    bases.emplace("the default places", EmptyBaseIn(GetParam()));
    for (const auto& [file, base] : bases) {
        SCOPED_TRACE(file);
        ExpectSound(base, start);
    }

    // Level names count from 0 while region ids count from 1, so region 1 uses Level0.
    const LevelPtr level = game.GetWorld().Get<ModelLibrary>().LoadLevel(Format("Level{0}", GetParam() - 1));
    EXPECT_GE(level->BonusPoints.size(), 5u);
}

// Range leaves out its end, so the ids are 1 to 5.
INSTANTIATE_TEST_SUITE_P(Regions, RegionContent, testing::Range(1, kRegions + 1));

TEST_F(Content, EveryTrophyCountFindsBuiltInOpponentsInEveryRegion) {
    for (int trophy = 0; trophy <= 6000; trophy += 50) {
        GameManager::Client.trophy = trophy;
        std::set<int> regions;
        // Taken by copy, so that whatever EstimateEmbedClient does to a base stays out of the
        // built-in list.
        for (GameClient base : GameManager::EmbedClients)
            if (GameManager::EstimateEmbedClient(base)) regions.insert(base.region_id);
        // The set counts a region once however many opponents it offers, so five means that no
        // region is empty.
        EXPECT_EQ(regions.size(), kRegions) << trophy;
    }
}

TEST_F(Content, TheMissionsCrossTheRegionsInOrderAndGrowStronger) {
    ASSERT_EQ(CommonDB::SinglePlayerMissions.Count(), kRegions * kMissionsPerRegion);
    int lastLevel = 0;
    for (int mission = 0; mission < CommonDB::SinglePlayerMissions.Count(); ++mission) {
        const GameClient base = MissionBase(mission);
        // Missions count from 0: 0 to 5 belong to region 1, 6 to 11 to region 2, and 29 to region
        // 5.
        EXPECT_EQ(base.region_id, mission / kMissionsPerRegion + 1) << mission;
        const int level = std::ranges::max(base.towers_data, {}, &ClientTower::Level).Level;
        // Compares with the mission before and stores the new level in one step. The strongest
        // tower must grow by at least one level each time, starting above 0.
        EXPECT_GT(level, std::exchange(lastLevel, level)) << mission;
    }
    // The last level is the highest, so checking it covers the missions before it. Levels run from
    // 0 to MaxTowerLevels - 1.
    EXPECT_LT(lastLevel, CommonDB::MaxTowerLevels);
}

TEST_F(Content, EverySpriteNameThatIsFormedFromANumberExists) {
    // A set, because several rows may share a picture and each name needs just one look-up.
    std::set<std::string> names{Gear::Picture(GearKind::Weapon, 0), Gear::Picture(GearKind::Equipment, 0)};
    for (const WeaponData& row : CommonDB::Weapons) names.insert(Gear::Picture(GearKind::Weapon, row.SpriteNo));
    for (const EquiptData& row : CommonDB::Equipments) names.insert(Gear::Picture(GearKind::Equipment, row.SpriteNo));
    for (const auto& league : CommonDB::Leagues)
        names.insert({Format("rank {0}", league.Category), Format("icon shield {0}", league.Category)});
    for (int level = 0; level < CommonDB::MaxTowerLevels; ++level)
        names.insert({Format("rank {0}", level), Format("rank {0}", Funcs::TowerRank(level))});
    // Tower pictures mix two counts: "opp tower" and TowerPicture start at UID + 1, "showcase
    // defender" at UID.
    for (const TowerData& row : CommonDB::Towers)
        names.insert({Format("opp tower {0}", row.UID + 1), Format("showcase defender {0}", row.UID),
                      TowerPicture(static_cast<ClientTowerID>(row.UID + 1))});
    for (const StrikerBotData& row : CommonDB::StrikerBots) {
        names.insert(Format("striker {0}", row.UID));
        // Each striker has a picture for every level of these three tracks, so a new level or
        // striker row needs new sprites.
        for (const BotUpgradeID track : {BotUpgradeID::Rank, BotUpgradeID::Weapon, BotUpgradeID::Kevlar})
            for (int level = 0; level < CommonDB::StrikeBotLevels; ++level)
                names.insert(TrackOf(track).Picture(row, level));
    }
    for (int region = 0; region < CommonDB::Regions.Count(); ++region)
        names.insert({Format("splash {0}", region), Format("region {0}", region)});
    for (int offer = 0; offer < CommonDB::ExGold2MoneyItems.Count(); ++offer)
        names.insert(Format("money pile {0}", offer));

    // Looked up in the running game's widgets, and all the missing names are reported together.
    for (const std::string& name : names) EXPECT_TRUE(game.GetWorld().Get<Widgets>().HasSprite(name)) << name;
}

} // namespace

} // namespace redoubt
