/*
 * Writes a random but plausible past into the player's record, and sends another player to raid
 * it. BecomeAVeteran changes GameManager::Client directly, through Conquer and Arm, then hands the
 * record to the packet manager and restarts the game. MeetARival works through a chain of server
 * replies instead: it registers a copy of the record, takes the raider's credentials from the
 * answer, searches until this player is offered, and reports a finished battle. Those later steps
 * run in callbacks, after MeetARival has returned.
 */
#include "playtest/Careers.h"

#include <fmt/format.h>

#include "foundation/CommonDB.h"
#include "foundation/Serialize.h"
#include "game/Account.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "platform/core/Crypto.h"
#include "playtest/PlayedGame.h"

namespace redoubt {
namespace {

int AnyOf(Random& random, const std::vector<int>& values) {
    return random.Pick(values);
}

/// Favours the ends, where the screens have their special cases.
int AnyLevel(Random& random, int lowest, int top) {
    // With lowest 0 and top 5 the pick is among 0, any level from 0 to 5, 4 and 5. The max matters
    // when both ends are 1: top - 1 would be 0, below the lowest.
    return AnyOf(random, {lowest, random.Range(lowest, top + 1), std::max(top - 1, lowest), top});
}

ClientItemCondition ConditionAt(int level) {
    return level > 0 ? ClientItemCondition::Ready : ClientItemCondition::Locked;
}

template <class Rows>
void StockUp(std::span<ClientWeapon> items, const Rows& rows, Random& random) {
    for (const auto& row : rows) {
        ClientWeapon& item = items[row.UID];
        // An item that is owned already keeps at least level 1, so a slot that holds it stays
        // valid; one at level 0 may stay missing.
        item.Level = AnyLevel(random, std::min(item.Level, 1), row.UpgradeCost.Count() - 1);
        item.Condition = ConditionAt(item.Level);
        item.Ammo = item.Level > 0 ? AnyLevel(random, 0, 300) : 0;
    }
}

/// The slot's value for an owned item from `first` on that the other slot does not hold; `otherwise` without luck.
int AnyOwned(std::span<const ClientWeapon> items, int first, int count, int otherSlot, int otherwise, Random& random) {
    const int index = random.Range(first, count);
    // Slots hold the index plus 1. Index 4 gives 5, unless that item is at level 0 or the other
    // slot holds 5 already.
    return items[index].Level > 0 && index + 1 != otherSlot ? index + 1 : otherwise;
}

void Arm(GameClient& player, Random& random) {
    StockUp(player.weapons_data, CommonDB::Weapons, random);
    StockUp(player.equipments_data, CommonDB::Equipments, random);
    const int guns = CommonDB::Weapons.Count(), pieces = CommonDB::Equipments.Count();
    // The levels must be drawn by now, since AnyOwned reads them. Slot 1 avoids the old slot 2,
    // then slot 2 avoids the new slot 1.
    player.weapon_slot_1 = AnyOwned(player.weapons_data, 0, guns, player.weapon_slot_2, player.weapon_slot_1, random);
    player.weapon_slot_2 = AnyOwned(player.weapons_data, 0, guns, player.weapon_slot_1, player.weapon_slot_2, random);
    // No index plus 1 equals 0, so slot 1 is drawn freely; slot 2 is drawn afterwards and avoids
    // it.
    player.equipt_slot_1 = AnyOwned(player.equipments_data, EquiptData::kFrag, pieces, 0, 0, random);
    player.equipt_slot_2 = AnyOwned(player.equipments_data, EquiptData::kFrag, pieces, player.equipt_slot_1, 0, random);

    for (const StrikerBotData& row : CommonDB::StrikerBots) {
        ClientStriker& bot = player.strikers_data[row.UID];
        bot.RankLvl = AnyLevel(random, 0, row.UpCostR.Count() - 1);
        // A striker at rank 0 is locked, and its weapon and kevlar fall to their lowest levels, 1
        // and 0.
        bot.WeaponLvl = bot.RankLvl > 0 ? AnyLevel(random, 1, row.UpCostW.Count() - 1) : 1;
        bot.KevlarLvl = bot.RankLvl > 0 ? AnyLevel(random, 0, row.UpCostK.Count() - 1) : 0;
        bot.Condition = ConditionAt(bot.RankLvl);
    }
}

/// The player has won every mission before one, and has copied that one's base.
void Conquer(GameClient& player, Random& random) {
    using enum ClientSinglePlayerFlags;
    // Mission 3 marks entries 0, 1 and 2 as won and loads bases/missions/03.txt; mission 0 marks
    // none.
    const int mission = AnyLevel(random, 0, CommonDB::SinglePlayerMissions.Count() - 1);
    for (int won = 0; won < mission; ++won)
        player.missions_data[won].Flag = BombDiffused | SafeBroken | AllEnemiesKilld;
    Serialize::LoadEmbedClientFromASCII(player,
                                        ReadFile(ContentPath(fmt::format("bases/missions/{:02}.txt", mission))));
    for (ClientTower& tower : player.towers_data) {
        if (tower.ID == ClientTowerID::None) continue;
        tower.Level = AnyLevel(random, 1, CommonDB::Tower(tower.ID).UpCosts.Count() - 1);
        tower.Condition = ClientItemCondition::Ready;
    }
    // Region IDs count from 1 and entries from 0, so region_id 3 opens entries 0, 1 and 2, its own
    // included.
    for (int region = 0; region < player.region_id; ++region)
        player.regions_data[region].Condition = ClientItemCondition::Ready;
}

/// Searches as the raider until the search offers this player, whom the raider then raids.
constexpr int kSearches = 20;

// In the log, Opp means the raider, as the raided player sees it. In this request, sent as the
// raider, the keys that begin with opp mean the raided player.
void Raid(const std::string& raiderId, const std::string& credential, const ClientLog& log) {
    RecordMap result;
    result.Set("_id", raiderId);
    result.Set("name", log.OppName);
    result.Set("trophy", log.OppTrophy);
    result.Set("weekly_score", log.Percent);
    result.Set("xp", log.OppXP);
    result.Set("oppId", Account::MainId());
    result.Set("oppMoney", log.MoneyChange);
    result.Set("oppTrophy", log.TrophyChange);
    result.Set("oppDefenceLogs", log.Serialize() + ";");
    PacketManager::AddPacket({.Kind = "PUT",
                              .Url = "game_over",
                              .JsonDic = [result] { return result; },
                              .Headers = {{"Authorization", credential}}});
}

void SearchAndRaid(const std::string& credential, const ClientLog& log, int searches) {
    // The callback outlives this call, so it holds copies. A failed reply costs a search just as a
    // wrong offer does, and after the last one the chain ends without a raid or an error.
    const auto found = [credential, log, searches](const PacketManager::Reply& reply) {
        if (reply && *reply == Account::MainId()) {
            Raid(log.AttackerClientID, credential, log);
        } else if (searches > 1) {
            SearchAndRaid(credential, log, searches - 1);
        }
    };
    PacketManager::AddPacket({.Url = fmt::format("find_opp/{}/20", log.OppTrophy),
                              .Callback = found,
                              .Headers = {{"Authorization", credential}}});
}

} // namespace

void BecomeAVeteran(PlayedGame& game, Random& random) {
    constexpr int kMost = std::numeric_limits<int>::max();
    GameClient& player = GameManager::Client;
    Conquer(player, random);
    Arm(player, random);
    player.xp = CommonDB::LevelToXP(AnyLevel(random, 10, CommonDB::XPtoLevel(kMost)));
    player.trophy = AnyOf(random, {0, 400, 2500, 20'000});
    // The largest choices stop just short of the int limit: gaining more than 100 money or 10 gold
    // would overflow.
    player.money = AnyOf(random, {50'000, 5'000'000, kMost - 100});
    player.gold = AnyOf(random, {300, 100'000, kMost - 10});
    PacketManager::ClientUpdate();
    game.Restart();
}

void MeetARival(Random& random) {
    // The opponent search offers nobody behind a shield.
    GameManager::Client.shield_finish_time = GameManager::CurrentTimeRough();
    PacketManager::ClientUpdate({"shield_finish_time"});

    GameClient rival = GameManager::Client;
    rival.name = "Rival";
    rival.shield_finish_time = 0;
    rival.UpdateMongoClient();

    ClientLog log;
    log.FstBot = log.SecBot = log.ThrBot = {.ID = random.Range(0, 4), .Level = random.Range(1, 10)};
    log.Percent = random.Range(0, 101);
    log.TrophyChange = random.Range(-30, 31);
    log.MoneyChange = random.Range(0, 5000);
    log.AttackTime = GameManager::CurrentTimeRough();
    log.OppName = rival.name;
    log.OppXP = rival.xp;
    log.OppTrophy = rival.trophy;

    const auto raid = [log](const PacketManager::Reply& reply) mutable {
        if (!reply) return;
        const RecordMap account = RecordMap::FromJson(*reply);
        // Set before the search, which copies the log, because Raid takes the raider's ID from
        // that copy.
        log.AttackerClientID = account.Text("client_id");
        const std::string pair = log.AttackerClientID + ':' + account.Text("client_un");
        SearchAndRaid("Basic " + crypto::ToBase64(crypto::AsBytes(pair)), log, kSearches);
    };
    PacketManager::AddPacket(
        {.Kind = "PUT", .Url = "client", .Callback = raid, .JsonDic = [record = rival.MongoClient] { return record; }});
}

} // namespace redoubt
