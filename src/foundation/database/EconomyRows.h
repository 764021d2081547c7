#pragma once

#include <cstdint>
#include <string>

#include "foundation/database/Table.h"

// The rows of the database's economy tables. `UID` is the row's index, durations are seconds, prices are money unless
// they say gold, and display texts are already translated.
namespace redoubt {

/// A place to build the base in. Region id r is row r - 1.
struct RegionData {
    int UID = 0;
    std::string LevelName;
    std::string Adv1, Adv2, Adv3;
    int DiscoveryCost = 0;
    int DiscoveryDuration = 0;
    std::int16_t DefaultBombX = 0, DefaultBombY = 0, DefaultBombZ = 0; ///< Layout-grid units.
    std::int16_t DefaultSafeX = 0, DefaultSafeY = 0, DefaultSafeZ = 0;
};

/// An offer of money for gold.
struct BuyMoneyData {
    int UID = 0;
    int GoldAmount = 0;
    int MoneyAmount = 0;
};

/// A protection shield for sale.
struct BuyShieldData {
    int UID = 0;
    std::string ItemName;
    int GoldAmount = 0;
    int ShieldTime = 0;
};

/// A band of trophy counts. Rows ascend by `MinTrophy`.
struct LeagueData {
    int UID = 0;
    std::string Name;
    int Category = 0; ///< The number in the sprite names "rank {0}" and "icon shield {0}".
    int MinTrophy = 0;
    int PrizeMoney = 0; ///< For a three-star online attack, as the weekly score is.
    int WeekCompScorePerWin = 0;
};

/// One level of the income building. Cost and duration are those of reaching it.
struct ATMData {
    int UID = 0;
    int UnlockLevel = 0;
    float Rate = 0; ///< Money per hour.
    int Capacity = 0;
    int UpgradeCost = 0;
    int UpgradeDuration = 0;
};

/// A single-player mission.
struct SinglePlayerData {
    int UID = 0;
    std::string MissionName;
    int MissionLoot = 0;
};

/// The text, target and prize of one challenge day. `ChallengeManager` knows what the day counts.
struct DailyChallenge {
    int UID = 0;
    std::string ChallengeDescription;
    int MaxScore = 0;
    int GoldPrize = 0;
};

/// How many towers a player may own from a level on. Rows descend by `MinLevel`.
struct TowerCntData {
    int UID = 0;
    int MinLevel = 0;
    Table<int> TowerCnt; ///< By tower kind - 1.
};

} // namespace redoubt
