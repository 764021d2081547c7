/*
 * Settles a strike on the player's own record. MissionOnlineStart charges for an online raid, and
 * one of the two finish functions later turns the StrikeOutcome into a StrikeSettlement. The
 * helpers below change the shared Player() record in place, after which ClientUpdate is given the
 * names of the fields concerned. An online raid also queues a "game_over" packet, which has to
 * come last because it reads trophies, xp and weekly score as the settlement left them.
 */
#include <algorithm>

#include "foundation/CommonDB.h"
#include "foundation/Funcs.h"
#include "foundation/GameDic.h"
#include "game/Account.h"
#include "game/PacketManager.h"
#include "game/operations/Ledger.h"
#include "platform/core/Math.h"
#include "platform/core/Text.h"
#include "services/OneSignalManager.h"

namespace redoubt {

using namespace ledger;

namespace {

constexpr int kFullWinStars = 3;
constexpr int kBombXp = 3;
// The three shares add up to 100, so a strike that does everything reaches exactly 100 percent.
constexpr int kBombPercent = 34;
constexpr int kSafePercent = 33;
constexpr int kDefendersPercent = 33;
/// Seconds after its end in which a raid still counts for the weekly competition.
constexpr int kWeekGrace = 10;

/// Built-in bases, missions and the tutorial have shorter ids.
bool IsRealPlayer(const GameClient& client) {
    return client.client_id.size() > 20;
}

// Whole-number division rounds the defenders' share down: 2 of 3 killed give 2 * 33 / 3 = 22, and
// with the bomb 34 + 22 = 56.
int DestructionPercent(const StrikeOutcome& outcome) {
    // A base without enemies earns the full share, in step with AllEnemiesKilled(), which is true
    // for 0 of 0. It also keeps the division away from zero.
    const int defenders = outcome.TotalEnemies == 0 ? kDefendersPercent
                                                    : outcome.KilledEnemies * kDefendersPercent / outcome.TotalEnemies;
    return (outcome.BombDiffused ? kBombPercent : 0) + (outcome.SafeBroken ? kSafePercent : 0) + defenders;
}

int Loot(const StrikeOutcome& outcome) {
    return outcome.SafeBroken ? TruncateToInt(CommonDB::LootPercent * static_cast<float>(outcome.TotalOppMoney)) : 0;
}

// Headshots are among the kills, so they are taken out first and each kill is paid once: 5 kills
// with 2 headshots pay 3 times KillMoney and 2 times HeadShotMoney. The products are formed in 64
// bits so that they cannot overflow an int.
std::int64_t KillMoney(const StrikeOutcome& outcome) {
    return std::int64_t{CommonDB::KillMoney} * (outcome.KilledEnemies - outcome.HeadShotEnemies) +
           std::int64_t{CommonDB::HeadShotMoney} * outcome.HeadShotEnemies;
}

/// Returns whether the score reached a new prize level.
bool ScoreForTheWeek(int points) {
    // With a finish time of 1000, a raid settled at 1009 still scores, and one settled at 1010
    // does not.
    if (CommonDB::WeekCompCondition != 0 || Now() - kWeekGrace >= CommonDB::WeekCompFinishTime) return false;
    GameClient& player = Player();
    // The level has to be read before the points go in, as the prize depends on the step between
    // the two.
    const int oldLevel = CommonDB::WeekCompScore2Level(player.weekly_score);
    Add(player.weekly_score, points);
    const int newLevel = CommonDB::WeekCompScore2Level(player.weekly_score);
    if (newLevel <= oldLevel) return false;
    // Levels with a prize count from 1 and the awards from 0, so reaching level 3 pays
    // WeekCompAwards[2].
    Add(player.gold, CommonDB::WeekCompAwards[newLevel - 1]);
    return true;
}

/// An item that is newer than the tables took no part in the strike, and keeps its stock.
void SetAmmoInSlot(std::span<ClientWeapon> items, const auto& table, int slot, int ammo) {
    // Slots count from 1: slot 1 is items[0], and slot 0 touches nothing.
    if (slot >= 1 && slot <= table.Count()) items[slot - 1].Ammo = ammo;
}

// The outcome holds what is left, not what was used, so the counts replace the stock instead of
// being subtracted from it.
void KeepLeftovers(const StrikeOutcome& outcome) {
    GameClient& player = Player();
    SetAmmoInSlot(player.weapons_data, CommonDB::Weapons, player.weapon_slot_1, outcome.PrimWeapAmmo);
    SetAmmoInSlot(player.weapons_data, CommonDB::Weapons, player.weapon_slot_2, outcome.SecWeapAmmo);
    SetAmmoInSlot(player.equipments_data, CommonDB::Equipments, player.equipt_slot_1, outcome.PrimEquiptCount);
    SetAmmoInSlot(player.equipments_data, CommonDB::Equipments, player.equipt_slot_2, outcome.SecEquiptCount);
}

void SendTeamToHeal(const StrikeOutcome& outcome) {
    GameClient& player = Player();
    for (const StrikeOutcome::Bot& bot : outcome.Team) {
        // An empty place has ID -1, for which at() below would throw.
        if (bot.ID < 0) continue;
        const float fullHealth = Funcs::StrkCurrentHealth(player, bot.ID);
        // The healing time is the lost share of health times the full therapy: 20 left of 80 is
        // 0.75 wounded, and a therapy of 600 becomes 450. A full health of 0 counts as wholly
        // wounded, which avoids dividing by it.
        const float wounds = fullHealth > 0 ? 1 - static_cast<float>(bot.Health) / fullHealth : 1;
        const auto therapy = static_cast<float>(Funcs::StrkCurrentTherapy(player, bot.ID));
        ClientStriker& record = player.strikers_data.at(bot.ID);
        record.Condition = ClientItemCondition::Healing;
        // The clamp keeps the wait between nothing and one full therapy, even if the bot's health
        // lies outside its range.
        record.LastTime = FromNow(TruncateToInt(std::clamp(wounds, 0.0f, 1.0f) * therapy));
    }
}

// The entry is written for the defender's log, so its Opp fields describe the attacker, who is the
// current player.
ClientLog LogEntry(const StrikeOutcome& outcome, const StrikeSettlement& settlement) {
    // Bot numbers count from 1 in the log, which turns the -1 of an empty place into 0.
    const auto message = [](const StrikeOutcome::Bot& bot) { return ClientBotStrikerMessage{bot.ID + 1, bot.Level}; };
    ClientLog entry;
    entry.FstBot = message(outcome.Team[0]);
    entry.SecBot = message(outcome.Team[1]);
    entry.ThrBot = message(outcome.Team[2]);
    entry.Percent = settlement.Percent;
    entry.AttackerClientID = Account::MainId();
    entry.TrophyChange = settlement.TrophyChange;
    entry.MoneyChange = settlement.LootMoney;
    entry.AttackTime = Now();
    entry.Revenged = 1;
    entry.OppName = RemoveCharacters(Player().name, ";,");
    entry.OppXP = Player().xp;
    entry.OppTrophy = Player().trophy;
    return entry;
}

void ReportResult(const StrikeOutcome& outcome, const StrikeSettlement& settlement) {
    const GameClient& player = Player();
    RecordMap result;
    result.Set("_id", Account::MainId());
    result.Set("name", player.name);
    result.Set("trophy", player.trophy);
    result.Set("weekly_score", player.weekly_score);
    result.Set("xp", player.xp);
    result.Set("league", CommonDB::TrophyToLeague(player.trophy));

    // For any other opponent the packet carries only the player's own fields.
    if (GameClient& opponent = GameManager::Opponent; IsRealPlayer(opponent)) {
        // Each entry moves one place back and the last drops out, so the list keeps its length and
        // its front is free for the new raid.
        std::shift_right(opponent.defence_logs.begin(), opponent.defence_logs.end(), 1);
        opponent.defence_logs.front() = LogEntry(outcome, settlement);
        result.Set("oppId", opponent.client_id);
        // Only the loot is reported against the opponent; kill money and league prize are left
        // out.
        result.Set("oppMoney", settlement.LootMoney);
        result.Set("oppTrophy", settlement.TrophyChange);
        result.Set("oppDefenceLogs", GameClient::SerializeData(opponent.defence_logs));
    }
    // The lambda owns a copy of the record, so it can be called after this function has returned.
    PacketManager::AddPacket({.Kind = "PUT", .Url = "game_over", .JsonDic = [result] { return result; }});
}

} // namespace

// Bots are numbered from 1 here and 0 stands for an empty place, hence the bot - 1.
void PacketManager::MissionOnlineStart(int fstBotID, int secBotID, int thrBotID) {
    GameClient& player = Player();
    for (const int bot : {fstBotID, secBotID, thrBotID})
        if (bot != 0) Funcs::StrkUpdateCondition(player, bot - 1, Now());

    // Time spent with a full bar is not banked.
    if (Funcs::EnergyCurrentAmount(player, Now()) == CommonDB::EnergyCapacity)
        player.energy_time = FromNow(-std::int64_t{CommonDB::EnergyRecharge} * CommonDB::EnergyCapacity);
    // Energy is stored as a point in time, and moving it forward by one recharge spends one unit.
    // With a capacity of 5 and a recharge of 600, a full bar is first set to 3000 before now and
    // then to 2400, which is four units.
    Add(player.energy_time, CommonDB::EnergyRecharge);
    player.shield_finish_time = Now();
    ClientUpdate({"energy_time", "shield_finish_time"});
}

StrikeSettlement PacketManager::MissionOnlineFinish(const StrikeOutcome& outcome) {
    GameClient& player = Player();
    player.kevlar_percent = outcome.KevlarPercent;
    if (outcome.BombDiffused) Add(player.xp, kBombXp);
    // An outcome with more kills than enemies gets an empty settlement: no money, no trophies and
    // no report.
    if (outcome.KilledEnemies > outcome.TotalEnemies) return {};

    const bool isFullWin = outcome.Stars() >= kFullWinStars;
    StrikeSettlement paid;
    paid.Percent = DestructionPercent(outcome);
    // The change is worked out from the trophies held before the strike, so it must come before
    // the next line.
    paid.TrophyChange = Funcs::AtckTrophyChange(outcome.Stars(), player.trophy, outcome.TotalOppTrophy);
    // Trophies stop at 0: a player with 10 and a change of -15 ends with 0.
    player.trophy = std::max(Sum(player.trophy, paid.TrophyChange), 0);

    // The lookup sees the player with the new trophy count.
    const LeagueData& league = CommonDB::PlayerLeague(player);
    paid.LootMoney = Loot(outcome);
    paid.TotalMoney = Sum(paid.LootMoney, KillMoney(outcome) + (isFullWin ? league.PrizeMoney : 0));
    Add(player.money, paid.TotalMoney);
    paid.WeekCompLevelChanged =
        ScoreForTheWeek(isFullWin ? league.WeekCompScorePerWin : CommonDB::WeekCompMinScorePerAtck);
    if (outcome.BonusGathered) Add(player.gold, CommonDB::BonusGold);
    KeepLeftovers(outcome);
    SendTeamToHeal(outcome);
    ClientUpdate({"weekly_score", "strikers_data", "weapons_data", "equipments_data", "kevlar_percent", "gold", "money",
                  "trophy", "xp"});

    // The defender is notified only when all three stars were won against a real player.
    if (isFullWin && IsRealPlayer(GameManager::Opponent))
        OneSignalManager::PostDelayedMessage(GameManager::Opponent.notif_id, GameDic::tr(Dic::notif_defend_title),
                                             GameDic::tr(Dic::notif_defend_content), 0);
    ReportResult(outcome, paid);
    return paid;
}

// Unlike an online raid, a mission changes no trophies or weekly score and sends no "game_over"
// packet.
StrikeSettlement PacketManager::MissionSPFinish(const StrikeOutcome& outcome, int missionNo) {
    using enum ClientSinglePlayerFlags;
    GameClient& player = Player();
    // An unknown mission number throws here, before the player is changed.
    ClientMission& mission = player.missions_data.at(missionNo);
    player.kevlar_percent = outcome.KevlarPercent;
    if (outcome.KilledEnemies > outcome.TotalEnemies) return {};

    StrikeSettlement paid;
    // The safe pays once per mission. The flag must be tested before it is set further down, or
    // the first break would pay nothing; kill money is paid on each run.
    paid.LootMoney = HasFlag(mission.Flag, SafeBroken) ? 0 : Loot(outcome);
    paid.TotalMoney = Sum(paid.LootMoney, KillMoney(outcome));
    Add(player.money, paid.TotalMoney);
    // Flags are only ever added, so goals can be gathered over several runs: the bomb in one, the
    // safe in another.
    if (outcome.BombDiffused) mission.Flag |= BombDiffused;
    if (outcome.SafeBroken) mission.Flag |= SafeBroken;
    if (outcome.AllEnemiesKilled()) mission.Flag |= AllEnemiesKilld;
    KeepLeftovers(outcome);
    SendTeamToHeal(outcome);
    ClientUpdate({"strikers_data", "weapons_data", "equipments_data", "kevlar_percent", "gold", "money", "xp"});
    return paid;
}

} // namespace redoubt
