#pragma once

#include <vector>

#include "playtest/Autopilot.h"

namespace redoubt {

class GameClient;

/// What a player takes into a strike.
struct RaidKit {
    int PlayerLevel = 1;
    /// A row of the weapon table, and the stars it has been given.
    int Weapon = 0, Stars = 1;
    /// The level of the body armour, which is fully charged; 0 leaves it empty.
    int Armour = 1;
    /// By striker: its rank, which its weapon and kevlar nearly match. 0 leaves it at home.
    std::vector<int> Ranks;

    /// What a player of that level has, who has spent about half of everything on the base.
    static const RaidKit& AtLevel(int playerLevel);
};

struct TrialResult {
    bool Won = false;
    int Seconds = 0;
    /// The share of health and armour together that was left.
    float Life = 0;
    /// The money paid, and the price of the rounds fired, in money.
    int Earned = 0, AmmoBill = 0;
};

GameClient MissionBase(int missionNo);

/// From home into a strike on `base`, at a spawn point drawn at random from those well clear of its towers.
void LandAt(PlayedGame& game, const GameClient& base);
/// Ends the strike if it is still running, and goes home.
void ReturnHome(PlayedGame& game);

/// The autopilot's whole strike on `base`, from home and back. It overwrites the player's gear with `kit`.
TrialResult RunTrial(PlayedGame& game, const RaidKit& kit, const GameClient& base, Skill skill = kExpert,
                     float difficulty = 1);

} // namespace redoubt
