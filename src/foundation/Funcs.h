#pragma once

namespace redoubt {

class GameClient;

/// Rules over one item of a player record, with the tables of `CommonDB`. `now` is the game clock.
///
/// Nothing runs on a timer: a timed state is a stored moment, and `...UpdateCondition` resolves it in the record, which
/// it neither saves nor sends. Any index is safe: one that the record lacks changes nothing and answers 0.
class Funcs {
public:
    /// The most trophies that one raid wins or loses.
    static constexpr int kMostTrophyStake = 30;

    static void TwrUpdateCondition(GameClient& client, int TowerNo, int now);
    static void WpnUpdateCondition(GameClient& client, int WeaponID, int now);
    static void EqptUpdateCondition(GameClient& client, int EquiptID, int now);
    static void StrkUpdateCondition(GameClient& client, int BotID, int now);
    static void ATMUpdateCondition(GameClient& client, int now);

    /// Resolves the building's upgrade first. Neither amount is ever negative.
    static int ATMCurrentAmount(GameClient& client, int now);
    static int EnergyCurrentAmount(const GameClient& client, int now);

    /// The number in the sprite name "rank {0}" for a tower of that level, 0 to 6.
    static int TowerRank(int level);

    /// The money that one search for an opponent costs.
    static int AttackCost(const GameClient& client);
    /// 4 to 30 for three stars, else -30 to -4. The stakes shrink as the attacker, who is the player, climbs.
    static int AtckTrophyChange(int attackerStars, int attackerTrophy, int defenderTrophy);

    static float StrkCurrentAttack(const GameClient& client, int BotID);
    static float StrkCurrentAccuracy(const GameClient& client, int BotID);
    static float StrkCurrentHealth(const GameClient& client, int BotID);
    /// Seconds to heal fully.
    static int StrkCurrentTherapy(const GameClient& client, int BotID);
    static float StrkMaxAttack(int BotID);
    static float StrkMaxAccuracy(int BotID);
    static float StrkMaxHealth(int BotID);
    static int StrkMaxTherapy(int BotID);

    static bool SPIsUnlocked(const GameClient& client, int MissionNo);
    static int SPStars(const GameClient& client, int MissionNo);
    static int SPPercents(const GameClient& client, int MissionNo);
    static int SPRemainingLoot(const GameClient& client, int MissionNo);

    /// Limits another player's record to what the tables hold: a tower of an unknown kind becomes an empty slot, and
    /// regions, levels and slots take the nearest value. Never for the player's own record, which is stored and sent,
    /// and may well be newer than the tables.
    static void BringIntoRange(GameClient& opponent);
};

} // namespace redoubt
