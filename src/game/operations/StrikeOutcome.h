#pragma once

#include <array>

namespace redoubt {

/// How a strike ended, as the battle counted it.
struct StrikeOutcome {
    struct Bot {
        int ID = -1; ///< Index of the striker bot; -1 for an empty place.
        int Level = 0;
        int Health = 0; ///< What it has left.
    };

    int TotalOppMoney = 0;
    int TotalOppTrophy = 0;

    // What the player has left.
    int PrimWeapAmmo = 0;
    int SecWeapAmmo = 0;
    int PrimEquiptCount = 0;
    int SecEquiptCount = 0;
    int KevlarPercent = 0;
    std::array<Bot, 3> Team{};

    bool BombDiffused = false;
    bool SafeBroken = false;
    int HeadShotEnemies = 0; ///< Counted among `KilledEnemies` too.
    int KilledEnemies = 0;
    int TotalEnemies = 0;
    bool BonusGathered = false; ///< The gold pickup.

    bool AllEnemiesKilled() const { return KilledEnemies == TotalEnemies; }
    int Stars() const { return int{BombDiffused} + int{SafeBroken} + int{AllEnemiesKilled()}; }
};

/// What a strike paid. A single-player mission fills only the two sums of money.
struct StrikeSettlement {
    int Percent = 0; ///< Destruction.
    int LootMoney = 0;
    int TotalMoney = 0; ///< Loot, league prize and kill money.
    int TrophyChange = 0;
    bool WeekCompLevelChanged = false;
};

} // namespace redoubt
