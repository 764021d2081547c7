/*
 * Describes the three upgrades as rows of member pointers, so that other code can read a level,
 * cost or duration without a branch for each kind. It also looks up a striker's current record.
 */
#include "battle/hangar/StrikerTracks.h"

#include "foundation/Funcs.h"
#include "game/GameManager.h"
#include "platform/core/Format.h"

namespace redoubt {

// The rows must keep the order of BotUpgradeID's values, because TrackOf uses the id as an index.
const std::array<StrikerTrack, 3> kStrikerTracks{{
    {BotUpgradeID::Rank, "Rank", ClientItemCondition::UpgradingRnk, &ClientStriker::RankLvl, &StrikerBotData::UpCostR,
     &StrikerBotData::UpDurR, Dic::upgrading_rank, Dic::hurry_rank_title, Dic::hurry_rank_content},
    {BotUpgradeID::Weapon, "Weapon", ClientItemCondition::UpgradingWpn, &ClientStriker::WeaponLvl,
     &StrikerBotData::UpCostW, &StrikerBotData::UpDurW, Dic::upgrading_weapon, Dic::hurry_weapon_title,
     Dic::hurry_weapon_content},
    {BotUpgradeID::Kevlar, "Kevlar", ClientItemCondition::UpgradingKvl, &ClientStriker::KevlarLvl,
     &StrikerBotData::UpCostK, &StrikerBotData::UpDurK, Dic::upgrading_kevlar, Dic::hurry_kevlar_title,
     Dic::hurry_kevlar_content},
}};

// A weapon's picture goes by the weapon's id at that level; the other two go by the level itself,
// clamped to the cost table.
std::string StrikerTrack::Picture(const StrikerBotData& row, int level) const {
    if (Id == BotUpgradeID::Weapon) return Format("weapon ({0})", row.WeaponID[level]);
    return Format(Id == BotUpgradeID::Rank ? "rank {0}" : "kevlar {0}", (row.*Costs).Clamp(level));
}

const StrikerTrack& TrackOf(BotUpgradeID id) {
    return kStrikerTracks.at(static_cast<std::size_t>(id));
}

const StrikerTrack* TrackInProgress(ClientItemCondition condition) {
    const auto found = std::ranges::find(kStrikerTracks, condition, &StrikerTrack::Upgrading);
    return found == kStrikerTracks.end() ? nullptr : &*found;
}

const ClientStriker& StrikerRecord(int botId) {
    // A condition changes as time passes, so it is refreshed on each read, before the reference is
    // handed out.
    Funcs::StrkUpdateCondition(GameManager::Client, botId, GameManager::CurrentTimeRough());
    return GameManager::Client.strikers_data.at(botId);
}

} // namespace redoubt
