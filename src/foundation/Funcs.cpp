/*
 * Combines one slot of a player record with the table row of the same index to tell its condition,
 * strength, cost or yield. Weapons, equipment and strikers share `Resolve`, while towers open with
 * regions and the ATM has only its timer. ATM money and energy are worked out from the time since
 * a stored moment. The stars counted by `SPStars` decide which mission is open and its percentage.
 * `BringIntoRange` stands apart: it rewrites a whole opponent record to fit the tables.
 */
#include "foundation/Funcs.h"

#include <bit>

#include "foundation/CommonDB.h"
#include "foundation/record/GameClient.h"
#include "platform/core/Math.h"

namespace redoubt {
namespace {

using Condition = ClientItemCondition;

constexpr float kSecondsPerHour = 3600;
constexpr int kSearchCostPerLeague = 10;
constexpr int kAllStars = 3;
// Indexed by the star count. `SPStars` counts three bits, so it stays within 0 to 3; a fourth star
// would need a fifth entry.
constexpr int kPercentByStars[] = {0, 40, 70, 100};

constexpr int kLeastTrophyStake = 4;
constexpr int kFullStakeTrophies = 100; ///< Above this many, the stakes begin to shrink.
constexpr float kWinWeight = 150;
constexpr float kLossWeight = 50;

/// Null for an index that the record lacks.
auto* ItemAt(auto& items, std::int64_t index) {
    // The 64-bit index lets callers subtract 1 from a table value without overflow; the -1 that
    // may result gives null.
    return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

float SecondsSince(int moment, int now) {
    // A moment still ahead of `now` counts as 0 seconds, so a clock that was set back yields no
    // negative amounts.
    return static_cast<float>(std::max<std::int64_t>(std::int64_t{now} - moment, 0));
}

/// An item that the table lacks keeps its lock: the table may be older than the record.
template <class Item, class Row>
void Resolve(Item& item, bool waiting, const Table<Row>& table, int index, int playerLevel, int now) {
    // While an item waits, only its time counts, not the player level. Before `LastTime` its
    // condition stays as it is.
    if (waiting) {
        if (now >= item.LastTime) item.Condition = Condition::Ready;
    } else if (table.Has(index)) {
        // Worked out anew on each call, whatever was stored: a ready item is locked again if its
        // `UnlockLevel` is above the player level.
        item.Condition = playerLevel >= table[index].UnlockLevel ? Condition::Ready : Condition::Locked;
    }
}

// The conditions that run until `LastTime`. A new timed condition must be added here, or `Resolve`
// would replace it at once by the level rule.
bool IsBusy(const ClientStriker& bot) {
    return bot.Condition == Condition::UpgradingRnk || bot.Condition == Condition::UpgradingWpn ||
           bot.Condition == Condition::UpgradingKvl || bot.Condition == Condition::Healing;
}

bool IsRegionOfKindDiscovered(const GameClient& client, ClientTowerID kind) {
    if (!CommonDB::Towers.Has(static_cast<std::int64_t>(kind) - 1)) return false;
    // A tower's `UnlockLevel` is used as a region number that counts from 1, not as a player
    // level: 3 looks at slot 2. A value of 0 finds no region and answers false.
    const ClientRegion* region = ItemAt(client.regions_data, std::int64_t{CommonDB::Tower(kind).UnlockLevel} - 1);
    return region && region->Condition == Condition::Ready;
}

/// `lead` is how many trophies the loser had more than the winner.
int TrophyStake(std::int64_t lead, float weight, int ownTrophies) {
    // Below 100 trophies the scale stays at 100, which also rules out a division by zero.
    const auto scale = static_cast<float>(std::max(ownTrophies, kFullStakeTrophies));
    // Every 2.5 trophies of lead add 1 to a base of 30. A winner with 300 trophies against an
    // equal gets 30 * 150 / 300 = 15, and with a lead of 50 gets 50 * 150 / 300 = 25.
    const int stake = TruncateToInt((static_cast<float>(lead) / 2.5f + 30) * weight / scale);
    return std::clamp(stake, kLeastTrophyStake, Funcs::kMostTrophyStake);
}

void Limit(int& value, int least, int most) {
    // The lower bound is applied last and so wins when `most` is below `least`. An empty table
    // gives `Count() - 1` = -1, and the value becomes 0; `std::clamp` is undefined for such
    // bounds.
    value = std::max(least, std::min(value, most));
}

void LimitTower(ClientTower& tower) {
    const auto kind = static_cast<int>(tower.ID);
    // A kind must have a table row and also be no higher than the last kind accepted here,
    // `Minigun`. Kind 0 passes, as it is the empty slot.
    const int kinds = std::min(CommonDB::Towers.Count(), static_cast<int>(ClientTowerID::Minigun));
    if (kind < 0 || kind > kinds) tower = {};
    Limit(tower.Level, 0, CommonDB::MaxTowerLevels - 1);
}

} // namespace

int Funcs::TowerRank(int level) {
    constexpr float kHighestRank = 6;
    // Stretches the level's share of `MaxTowerLevels` over 0 to 6 and rounds it.
    return RoundToInt(Fraction(static_cast<float>(level), static_cast<float>(CommonDB::MaxTowerLevels)) * kHighestRank);
}

void Funcs::TwrUpdateCondition(GameClient& client, int TowerNo, int now) {
    ClientTower* tower = ItemAt(client.towers_data, TowerNo);
    if (!tower || tower->ID == ClientTowerID::None) return;
    // Unlike `Resolve`, this never locks a tower again. An upgrade ends by time, a lock ends when
    // the region of that kind is ready, and other conditions stay.
    const bool finished = tower->Condition == Condition::Upgrading && now >= tower->LastTime;
    const bool freed = tower->Condition == Condition::Locked && IsRegionOfKindDiscovered(client, tower->ID);
    if (finished || freed) tower->Condition = Condition::Ready;
}

void Funcs::WpnUpdateCondition(GameClient& client, int WeaponID, int now) {
    if (ClientWeapon* weapon = ItemAt(client.weapons_data, WeaponID)) {
        const bool waiting = weapon->Condition == Condition::Upgrading;
        Resolve(*weapon, waiting, CommonDB::Weapons, WeaponID, CommonDB::PlayerLevel(client), now);
    }
}

void Funcs::EqptUpdateCondition(GameClient& client, int EquiptID, int now) {
    if (ClientWeapon* piece = ItemAt(client.equipments_data, EquiptID)) {
        const bool waiting = piece->Condition == Condition::Upgrading;
        Resolve(*piece, waiting, CommonDB::Equipments, EquiptID, CommonDB::PlayerLevel(client), now);
    }
}

void Funcs::StrkUpdateCondition(GameClient& client, int BotID, int now) {
    if (ClientStriker* bot = ItemAt(client.strikers_data, BotID)) {
        Resolve(*bot, IsBusy(*bot), CommonDB::StrikerBots, BotID, CommonDB::PlayerLevel(client), now);
    }
}

void Funcs::ATMUpdateCondition(GameClient& client, int now) {
    // `atm_time` serves twice: it is the end of the upgrade, and once the ATM is ready
    // `ATMCurrentAmount` counts from it. Money therefore gathers from the true end of the upgrade,
    // however late this call comes.
    if (client.atm_condition == Condition::Upgrading && now >= client.atm_time) client.atm_condition = Condition::Ready;
}

int Funcs::ATMCurrentAmount(GameClient& client, int now) {
    // Must come before the check below, or an upgrade that has just ended would still answer 0.
    ATMUpdateCondition(client, now);
    if (client.atm_condition != Condition::Ready) return 0;
    const ATMData& level = CommonDB::ATM[client.atm_level];
    // `Rate` is per hour: a rate of 500 over 5400 seconds gives 750, which is then cut to
    // `Capacity`.
    int amount = TruncateToInt(level.Rate * SecondsSince(client.atm_time, now) / kSecondsPerHour);
    Limit(amount, 0, level.Capacity);
    return amount;
}

int Funcs::EnergyCurrentAmount(const GameClient& client, int now) {
    // Energy is derived from time, not read as a count. With a recharge of 600, 1500 seconds make
    // 2.5 units, so 2 are available.
    const float units = SecondsSince(client.energy_time, now) / static_cast<float>(CommonDB::EnergyRecharge);
    return std::min(TruncateToInt(units), CommonDB::EnergyCapacity);
}

int Funcs::AttackCost(const GameClient& client) {
    // Uses the league's `UID`, not its place in the table: `UID` 3 costs 40.
    return (CommonDB::PlayerLeague(client).UID + 1) * kSearchCostPerLeague;
}

int Funcs::AtckTrophyChange(int attackerStars, int attackerTrophy, int defenderTrophy) {
    // `TrophyStake` wants the loser's lead. After a win the loser is the defender; after a loss it
    // is the attacker, so the sign turns. An attacker with 300 who loses to a defender with 350
    // gets (-20 + 30) * 50 / 300, cut to 1 and raised to 4, so the change is -4.
    const std::int64_t defenderLead = std::int64_t{defenderTrophy} - attackerTrophy;
    return attackerStars >= kAllStars ? TrophyStake(defenderLead, kWinWeight, attackerTrophy)
                                      : -TrophyStake(-defenderLead, kLossWeight, attackerTrophy);
}

float Funcs::StrkCurrentAttack(const GameClient& client, int BotID) {
    const ClientStriker* bot = ItemAt(client.strikers_data, BotID);
    const StrikerBotData& row = CommonDB::StrikerBots[BotID];
    // The rank and weapon levels index separate columns, and their values add up.
    return bot ? row.AttackR[bot->RankLvl] + row.AttackW[bot->WeaponLvl] : 0;
}

float Funcs::StrkCurrentAccuracy(const GameClient& client, int BotID) {
    const ClientStriker* bot = ItemAt(client.strikers_data, BotID);
    const StrikerBotData& row = CommonDB::StrikerBots[BotID];
    return bot ? row.AccuracyR[bot->RankLvl] + row.AccuracyW[bot->WeaponLvl] : 0;
}

float Funcs::StrkCurrentHealth(const GameClient& client, int BotID) {
    const ClientStriker* bot = ItemAt(client.strikers_data, BotID);
    const StrikerBotData& row = CommonDB::StrikerBots[BotID];
    // Health takes its second part from the kevlar level, as does `StrkCurrentTherapy`.
    return bot ? row.HealthR[bot->RankLvl] + row.HealthK[bot->KevlarLvl] : 0;
}

int Funcs::StrkCurrentTherapy(const GameClient& client, int BotID) {
    const ClientStriker* bot = ItemAt(client.strikers_data, BotID);
    const StrikerBotData& row = CommonDB::StrikerBots[BotID];
    return bot ? row.TherapyR[bot->RankLvl] + row.TherapyK[bot->KevlarLvl] : 0;
}

float Funcs::StrkMaxAttack(int BotID) {
    const StrikerBotData& row = CommonDB::StrikerBots[BotID];
    // The last entry of a column stands for its highest level, so this is a maximum only while the
    // columns rise.
    return row.AttackR.Last() + row.AttackW.Last() + row.AttackK.Last();
}

float Funcs::StrkMaxAccuracy(int BotID) {
    const StrikerBotData& row = CommonDB::StrikerBots[BotID];
    return row.AccuracyR.Last() + row.AccuracyW.Last() + row.AccuracyK.Last();
}

float Funcs::StrkMaxHealth(int BotID) {
    const StrikerBotData& row = CommonDB::StrikerBots[BotID];
    return row.HealthR.Last() + row.HealthW.Last() + row.HealthK.Last();
}

int Funcs::StrkMaxTherapy(int BotID) {
    const StrikerBotData& row = CommonDB::StrikerBots[BotID];
    return row.TherapyR.Last() + row.TherapyW.Last() + row.TherapyK.Last();
}

bool Funcs::SPIsUnlocked(const GameClient& client, int MissionNo) {
    // The first mission is open from the start; each later one needs all three stars in the one
    // before. A negative number, or one whose predecessor the record lacks, stays closed.
    return MissionNo == 0 || (MissionNo > 0 && SPStars(client, MissionNo - 1) == kAllStars);
}

int Funcs::SPStars(const GameClient& client, int MissionNo) {
    using enum ClientSinglePlayerFlags;
    constexpr auto kStarBits = static_cast<unsigned>(BombDiffused | SafeBroken | AllEnemiesKilld);
    const ClientMission* mission = ItemAt(client.missions_data, MissionNo);
    // Each of the three flags must be a single bit of its own for this count to hold. The mask
    // keeps other flags out; two of the three set give 2 stars, hence 70 percent.
    return mission ? std::popcount(static_cast<unsigned>(mission->Flag) & kStarBits) : 0;
}

int Funcs::SPPercents(const GameClient& client, int MissionNo) {
    return kPercentByStars[SPStars(client, MissionNo)];
}

int Funcs::SPRemainingLoot(const GameClient& client, int MissionNo) {
    const ClientMission* mission = ItemAt(client.missions_data, MissionNo);
    // Loot is all or nothing: the full `MissionLoot` until the safe is broken, then 0.
    if (!mission || HasFlag(mission->Flag, ClientSinglePlayerFlags::SafeBroken)) return 0;
    return CommonDB::SinglePlayerMissions[MissionNo].MissionLoot;
}

void Funcs::BringIntoRange(GameClient& opponent) {
    // Regions count from 1, whereas the levels and the challenge day below are indices from 0.
    Limit(opponent.region_id, 1, CommonDB::Regions.Count());
    Limit(opponent.atm_level, 0, CommonDB::ATM.Count() - 1);
    Limit(opponent.challenge_day, 0, CommonDB::DailyChallenges.Count() - 1);
    // Slots may hold `Count()` itself, one value more than the table has rows, so they must not be
    // limited like an index.
    for (int* slot : {&opponent.weapon_slot_1, &opponent.weapon_slot_2}) Limit(*slot, 0, CommonDB::Weapons.Count());
    for (int* slot : {&opponent.equipt_slot_1, &opponent.equipt_slot_2}) Limit(*slot, 0, CommonDB::Equipments.Count());
    for (ClientTower& tower : opponent.towers_data) LimitTower(tower);
    for (ClientWeapon& weapon : opponent.weapons_data) Limit(weapon.Level, 0, CommonDB::WeaponLevels - 1);
    for (ClientWeapon& piece : opponent.equipments_data) Limit(piece.Level, 0, CommonDB::WeaponLevels - 1);
    for (ClientStriker& bot : opponent.strikers_data) {
        for (int* level : {&bot.RankLvl, &bot.WeaponLvl, &bot.KevlarLvl}) {
            Limit(*level, 0, CommonDB::StrikeBotLevels - 1);
        }
    }
    // Comes last, so that it runs on the limited values.
    opponent.UpdateMongoClient();
}

} // namespace redoubt
