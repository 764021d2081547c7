/*
 * Checks the game's rule functions against numbers worked out by hand: levels, prices, leagues,
 * rewards, timers, locks and the repair of odd records. The fixture installs the shipped database
 * and makes a new player at the fixed moment kNow. A test then reads the shipped tables, swaps in
 * a small section through Use, or edits a copy of the database and installs it. The tables are
 * global to CommonDB, so rows must be in place before the rule that reads them runs.
 */
#include <gtest/gtest.h>

#include "DatabaseText.h"
#include "foundation/Funcs.h"

namespace redoubt {
namespace {

using enum ClientItemCondition;

constexpr int kNow = 1'000'000;

class RulesTest : public testing::Test {
    // Stands before player because members are built in the order of declaration: the tables have
    // to be installed by the time NewPlayer runs.
    ShippedContent content_{kNow};

protected:
    static void Use(const std::string& section, const std::string& rows) {
        CommonDB::LoadInfo(WithRows(section, rows), 1);
    }

    static void ExpectValues(int (*rule)(int), std::initializer_list<std::pair<int, int>> cases) {
        for (const auto& [input, expected] : cases) EXPECT_EQ(rule(input), expected) << "for " << input;
    }

    GameClient player = ShippedContent::NewPlayer(kNow);
};

// The thresholds fit 25 * level * (level - 1): 50 for level 2, 150 for level 3, 2250 for level 10.
// An experience of 4999 lies between 4550 and 5250, so it is level 14.
TEST_F(RulesTest, ALevelBeginsExactlyAtItsExperience) {
    ExpectValues(CommonDB::XPtoLevel, {{-500, 1}, {0, 1}, {49, 1}, {50, 2}, {149, 2}, {150, 3}, {4999, 14}});
    EXPECT_EQ(CommonDB::LevelToXP(10), 2250);
    EXPECT_EQ(CommonDB::LevelPercent(75), 0.25f);
    for (int level = 2; level <= 200; ++level) {
        EXPECT_EQ(CommonDB::XPtoLevel(CommonDB::LevelToXP(level)), level);
        EXPECT_EQ(CommonDB::XPtoLevel(CommonDB::LevelToXP(level) - 1), level - 1);
    }
}

TEST_F(RulesTest, PricesAndTimesRoundAsPlayersSeeThem) {
    ExpectValues(CommonDB::RoundTime, {{45, 60}, {15, 0}, {299, 300}, {450, 480}, {750, 600}, {3600, 3600}});
    ExpectValues(CommonDB::RoundMoney,
                 {{1250, 1000}, {9999, 10000}, {12500, 10000}, {100000, 100000}, {1'060'000, 1'100'000}});
    ExpectValues(CommonDB::TimeToGold, {{-9, 0}, {0, 0}, {1, 1}, {60, 2}, {300, 3}, {3600, 15}, {86400, 118}});
    // Both conversions drop the remainder and add 1: 149 / 150 + 1 is 1 and 150 / 150 + 1 is 2.
    // Even a price of 0 therefore comes to 1 gold.
    ExpectValues(CommonDB::MoneyToXP, {{149, 1}, {150, 2}});
    ExpectValues(CommonDB::MoneyToGold, {{0, 1}, {CommonDB::MoneyPerGold, 2}});
    EXPECT_EQ(CommonDB::GoldToMoney(INT32_MAX), INT32_MAX);
}

TEST_F(RulesTest, TrophiesPickTheLeague) {
    Use("Leagues", "A,0,0,0,0\nB,0,100,0,0\nC,0,300,0,0");
    ExpectValues(CommonDB::TrophyToLeague, {{-5, 0}, {99, 0}, {100, 1}, {5000, 2}});
    // 200 lies halfway between B at 100 and C at 300. The last league has no successor to measure
    // against, yet the share must stay finite there and may exceed 1.
    EXPECT_EQ(CommonDB::LeaguePercent(200), 0.5f);
    EXPECT_EQ(CommonDB::LeaguePercent(500), 2.0f);
    player.trophy = 300;
    EXPECT_EQ(Funcs::AttackCost(player), 30);

    Use("Leagues", "A,0,10,0,0\nB,0,100,0,0");
    EXPECT_EQ(CommonDB::TrophyToLeague(5), 0);
}

// A row holds the stars, the player's trophies, the opponent's trophies and the expected change.
// Two stars still lose trophies here. The last row sets the two ends of int against each other: a
// plain subtraction would overflow, and the stake has to stop at 30.
TEST_F(RulesTest, TrophyStakesShrinkAsThePlayerClimbs) {
    const int cases[][4] = {{3, 500, 500, 9}, {0, 500, 500, -4}, {3, 1000, 800, 4}, {0, 1000, 800, -5},
                            {3, 50, 50, 30},  {0, 50, 50, -15},  {2, 200, 700, -4}, {3, INT32_MIN, INT32_MAX, 30}};
    for (const auto& [stars, own, theirs, change] : cases) {
        EXPECT_EQ(Funcs::AtckTrophyChange(stars, own, theirs), change) << stars << ' ' << own << ' ' << theirs;
    }
}

TEST_F(RulesTest, RewardsFollowDayLeagueAndScore) {
    const auto daily = [](int day) {
        std::pair<int, int> reward;
        CommonDB::DailyReward(10, day, reward.first, reward.second);
        return reward;
    };
    EXPECT_EQ(daily(0), std::pair(6 * CommonDB::DailyRewardMoney, 0));
    EXPECT_EQ(daily(4), std::pair(18 * CommonDB::DailyRewardMoney, 0));
    EXPECT_EQ(daily(3), std::pair(CommonDB::DailyRewardGold, 1));

    Database db = CommonDB::Installed();
    db.SpinWheels = {{2, {-1, 4}, {0, 10}}, {5, {-1, 4}, {0, 20}}, {9, {-1, 4}, {0, 30}}};
    db.WeekCompLevels = {10, 20, 30, 40};
    CommonDB::Install(db);
    const auto wheel = [](int league) {
        int kind = 0, reward = 0;
        CommonDB::WheelInfo(1, CommonDB::Leagues[league].MinTrophy, kind, reward);
        return kind == 4 ? reward : -1;
    };
    // A wheel's first number acts as the highest league it serves: league 3 passes the wheel with
    // 2 and stops at the one with 5, which pays 20. League 12 lies beyond all three and gets the
    // last.
    ExpectValues(wheel, {{2, 10}, {3, 20}, {9, 30}, {12, 30}});
    ExpectValues(CommonDB::WeekCompScore2Level, {{9, 0}, {10, 1}, {39, 3}, {900, 4}});
}

TEST_F(RulesTest, TheFirstRowReachedLimitsTheTowers) {
    // Rows run from the highest player level down. Level 10 misses 20 and takes the next row,
    // whose second tower column allows 4 shotguns. Level 3 reaches no row and falls to the last
    // one, which allows 1.
    Use("Tower Count By Level", "20, 9,8,9,9,9\n10, 5,4,5,5,5\n5, 2,1,2,2,2");
    player.xp = CommonDB::LevelToXP(10);
    EXPECT_EQ(CommonDB::MaxTowerCnt(player, ClientTowerID::Shotgun), 4);
    player.xp = CommonDB::LevelToXP(3);
    EXPECT_EQ(CommonDB::MaxTowerCnt(player, ClientTowerID::Shotgun), 1);
    EXPECT_EQ(CommonDB::MaxTowerCnt(player, ClientTowerID::None), 0);
    EXPECT_EQ(CommonDB::TowerCount(player, ClientTowerID::Shotgun), 1);
}

TEST_F(RulesTest, ATowerUpgradeNeedsTheLevelTheMessageNames) {
    for (const int level : {1, 2, 10, 50}) {
        player.xp = CommonDB::LevelToXP(level);
        // The limit is the first tower level out of reach, one above the highest that can be
        // built. The player level named for it must be exactly one more than the player has.
        const int limit = CommonDB::TowerUpgradeLimit(player);
        EXPECT_EQ(CommonDB::TowerLevelNeeded(limit - 1), level);
        EXPECT_EQ(CommonDB::TowerLevelNeeded(limit), level + 1);
    }
    player.xp = 0;
    EXPECT_EQ(CommonDB::TowerUpgradeLimit(player), 4) << "a new player builds to level 3";
}

TEST_F(RulesTest, ATimedStateEndsAtItsMomentAndNotBefore) {
    // LastTime holds the moment at which the work ends. The item is a reference into player, so
    // whatever resolve does to the record shows up in it.
    const auto check = [&](auto& item, ClientItemCondition busy, int index, auto resolve) {
        item.Condition = busy;
        item.LastTime = kNow;
        resolve(player, index, kNow - 1);
        EXPECT_EQ(item.Condition, busy);
        resolve(player, index, kNow);
        EXPECT_EQ(item.Condition, Ready);
    };
    check(player.towers_data[1], Upgrading, 1, Funcs::TwrUpdateCondition);
    // Weapon 9 is above a new player's level, yet the call that ends its timer leaves it Ready. A
    // further call puts the lock on, as the next test shows.
    check(player.weapons_data[9], Upgrading, 9, Funcs::WpnUpdateCondition);
    check(player.equipments_data[5], Upgrading, 5, Funcs::EqptUpdateCondition);
    check(player.regions_data[2], Upgrading, 2, CommonDB::RegionUpdateCondition);
    for (const auto busy : {UpgradingRnk, UpgradingWpn, UpgradingKvl, Healing}) {
        check(player.strikers_data[3], busy, 3, Funcs::StrkUpdateCondition);
    }
}

TEST_F(RulesTest, LocksFollowThePlayersLevelAndRegions) {
    player.weapons_data[9].Condition = Ready;
    Funcs::WpnUpdateCondition(player, 9, kNow);
    EXPECT_EQ(player.weapons_data[9].Condition, Locked);
    player.xp = CommonDB::LevelToXP(CommonDB::Weapons[9].UnlockLevel);
    Funcs::WpnUpdateCondition(player, 9, kNow);
    EXPECT_EQ(player.weapons_data[9].Condition, Ready);

    ClientTower& tower = player.towers_data[5];
    tower.ID = ClientTowerID::Sniper;
    Funcs::TwrUpdateCondition(player, 5, kNow);
    EXPECT_EQ(tower.Condition, Locked);
    player.regions_data[CommonDB::Tower(tower.ID).UnlockLevel - 1].Condition = Ready;
    Funcs::TwrUpdateCondition(player, 5, kNow);
    EXPECT_EQ(tower.Condition, Ready);
}

TEST_F(RulesTest, OnlyAnUnbrokenRunOfRegionsCounts) {
    // Region 1 finishes at kNow. One second earlier it breaks the run, so the Ready region 2
    // behind it does not count. With region 0 locked there is no run, and -1 says so.
    player.regions_data[1].Condition = Upgrading;
    player.regions_data[2].Condition = Ready;
    EXPECT_EQ(CommonDB::LastRegion(player, kNow - 1), 0);
    EXPECT_EQ(CommonDB::LastRegion(player, kNow), 2);
    player.regions_data[0].Condition = Locked;
    EXPECT_EQ(CommonDB::LastRegion(player, kNow), -1);
}

TEST_F(RulesTest, MoneyAndEnergyFillUpToTheirCapacity) {
    // Level 1 earns 100 an hour and holds 200: an hour and a half gives 150, while two and a half
    // hours would give 250 and stop at 200. Earning starts at atm_time, when the upgrade ends.
    Use("ATM", "0,0,0,0,0\n1,100,200,0,0");
    player.atm_condition = Upgrading;
    EXPECT_EQ(Funcs::ATMCurrentAmount(player, kNow - 1), 0);
    EXPECT_EQ(Funcs::ATMCurrentAmount(player, kNow + 5400), 150);
    EXPECT_EQ(Funcs::ATMCurrentAmount(player, kNow + 9000), 200);
    EXPECT_EQ(Funcs::ATMCurrentAmount(player, kNow - 9000), 0) << "a clock that went back must not take money";

    // Energy is stored as a time; the amount is the number of whole recharges since then. One
    // second short of three recharges is still 2.
    player.energy_time = kNow;
    EXPECT_EQ(Funcs::EnergyCurrentAmount(player, kNow + 3 * CommonDB::EnergyRecharge - 1), 2);
    EXPECT_EQ(Funcs::EnergyCurrentAmount(player, INT32_MAX), CommonDB::EnergyCapacity);
    EXPECT_EQ(Funcs::EnergyCurrentAmount(player, 0), 0);
}

TEST_F(RulesTest, AStrikerAddsUpItsTracks) {
    const StrikerBotData& row = CommonDB::StrikerBots[1];
    ClientStriker& bot = player.strikers_data[1];
    std::tie(bot.RankLvl, bot.WeaponLvl, bot.KevlarLvl) = std::tuple(2, 3, 4);
    EXPECT_EQ(Funcs::StrkCurrentAttack(player, 1), row.AttackR[2] + row.AttackW[3]);
    EXPECT_EQ(Funcs::StrkCurrentHealth(player, 1), row.HealthR[2] + row.HealthK[4]);

    bot.RankLvl = bot.WeaponLvl = bot.KevlarLvl = CommonDB::StrikeBotLevels - 1;
    EXPECT_EQ(Funcs::StrkCurrentAttack(player, 1), Funcs::StrkMaxAttack(1));
    EXPECT_EQ(Funcs::StrkCurrentAccuracy(player, 1), Funcs::StrkMaxAccuracy(1));
    EXPECT_EQ(Funcs::StrkCurrentHealth(player, 1), Funcs::StrkMaxHealth(1));
    EXPECT_EQ(Funcs::StrkCurrentTherapy(player, 1), Funcs::StrkMaxTherapy(1));
}

TEST_F(RulesTest, AMissionOpensTheNextWithThreeStars) {
    using enum ClientSinglePlayerFlags;
    player.missions_data[0].Flag = BombDiffused | AllEnemiesKilld | static_cast<ClientSinglePlayerFlags>(8);
    EXPECT_EQ(std::pair(Funcs::SPStars(player, 0), Funcs::SPPercents(player, 0)), std::pair(2, 70));
    EXPECT_EQ(Funcs::SPRemainingLoot(player, 0), CommonDB::SinglePlayerMissions[0].MissionLoot);
    EXPECT_TRUE(Funcs::SPIsUnlocked(player, 0));
    EXPECT_FALSE(Funcs::SPIsUnlocked(player, 1));

    player.missions_data[0].Flag |= SafeBroken;
    EXPECT_EQ(Funcs::SPRemainingLoot(player, 0), 0);
    EXPECT_TRUE(Funcs::SPIsUnlocked(player, 1));
}

TEST_F(RulesTest, ARecordNewerThanTheTablesIsReadButNotChanged) {
    player.atm_level = 900;
    player.towers_data[3].ID = static_cast<ClientTowerID>(9);
    player.weapons_data[60].Condition = Ready;
    player.strikers_data[0].RankLvl = 50;
    const GameClient before = player;

    for (const int index : {-1, 3, 60, 5000}) {
        Funcs::TwrUpdateCondition(player, index, kNow);
        // Slot 3 holds the unknown tower, but weapon 3 is an ordinary row whose state may rightly
        // change, which would upset the comparison at the end.
        if (index != 3) Funcs::WpnUpdateCondition(player, index, kNow);
    }
    EXPECT_EQ(Funcs::ATMCurrentAmount(player, INT32_MAX), CommonDB::ATM.Last().Capacity);
    EXPECT_EQ(Funcs::StrkCurrentTherapy(player, 0), Funcs::StrkMaxTherapy(0));
    EXPECT_EQ(CommonDB::WeaponInSlot(61), nullptr);
    EXPECT_TRUE(player == before);
}

TEST_F(RulesTest, AnotherPlayersRecordIsBroughtIntoRange) {
    const GameClient sound = player;
    Funcs::BringIntoRange(player);
    EXPECT_TRUE(player == sound);

    // Numbers move to the nearest end of their range: region 77 to 5, level 5000 to 100, kevlar -3
    // to 0. An unknown tower kind has no nearest one, so its slot is emptied.
    player.region_id = 77;
    player.towers_data[0].Level = 5000;
    player.towers_data[1].ID = static_cast<ClientTowerID>(6);
    player.strikers_data[0].KevlarLvl = -3;
    Funcs::BringIntoRange(player);
    EXPECT_EQ(player.region_id, 5);
    EXPECT_EQ(player.towers_data[0].Level, 100);
    EXPECT_FALSE(player.towers_data[1].IsOwned());
    EXPECT_EQ(player.strikers_data[0].KevlarLvl, 0);
}

} // namespace
} // namespace redoubt
