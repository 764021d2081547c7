/*
 * Carries out the player's actions on the base: the cash machine, the towers and the regions. Each
 * operation changes the local record first and then names the changed fields to `ClientUpdate`.
 * Building and discovery store the moment when they end and are paid for at their start. A change
 * of region also records the layout of the running scene.
 */
#include <algorithm>

#include "foundation/CommonDB.h"
#include "foundation/Funcs.h"
#include "game/GameFlow.h"
#include "game/PacketManager.h"
#include "game/operations/Ledger.h"
#include "platform/core/Math.h"

namespace redoubt {

using namespace ledger;

namespace {

// A full turn of 360 degrees comes to 255 steps after rounding, and 90 degrees to 64.
constexpr float kRotationStepsPerDegree = 0.7083f;

void BuildNextLevel(ClientTower& tower) {
    const TowerData& row = CommonDB::Tower(tower.ID);
    // Raised before the tables are read, so a tower at level 0 takes the duration and the cost of
    // level 1.
    Add(tower.Level, 1);
    tower.Condition = ClientItemCondition::Upgrading;
    tower.LastTime = FromNow(row.UpDurs[tower.Level]);
    PayForUpgrade(Currency::Money, row.UpCosts[tower.Level]);
}

void RecordLayout(const BaseLayout& layout) {
    // Layout and record are matched by index, so the layout must not hold more towers than
    // `towers_data`.
    for (std::size_t slot = 0; slot < layout.Towers.size(); ++slot) {
        ClientTower& tower = Player().towers_data[slot];
        // Empty and locked entries keep the position and rotation they had.
        if (tower.ID == ClientTowerID::None || tower.Condition == ClientItemCondition::Locked) continue;
        tower.Position = layout.Towers[slot].Position;
        tower.Rotation = RoundToInt(layout.Towers[slot].Yaw * kRotationStepsPerDegree);
    }
    Player().bomb_pos = layout.BombCase;
    Player().safe_pos = layout.Safe;
}

} // namespace

void PacketManager::ATMCollect() {
    Add(Player().money, Funcs::ATMCurrentAmount(Player(), Now()));
    // Must follow the collection, because the amount is worked out from the record that this line
    // changes.
    Player().atm_time = Now();
    ClientUpdate({"atm_time", "money"});
}

void PacketManager::ATMHurry() {
    Hurry(Player().atm_condition, Player().atm_time);
    ClientUpdate({"atm_time", "atm_condition", "gold"});
}

void PacketManager::ATMUpgrade() {
    GameClient& player = Player();
    // The building stands empty while it is rebuilt, so what it holds goes to the player first.
    Add(player.money, Funcs::ATMCurrentAmount(player, Now()));
    // Level, condition and time change only now, so that the amount collected above is still that
    // of the old level.
    Add(player.atm_level, 1);
    const ATMData& row = CommonDB::ATM[player.atm_level];
    player.atm_condition = ClientItemCondition::Upgrading;
    // The same field holds the time of the last collection and, during an upgrade, the moment when
    // the upgrade ends.
    player.atm_time = FromNow(row.UpgradeDuration);
    PayForUpgrade(Currency::Money, row.UpgradeCost);
    ClientUpdate({"atm_level", "atm_condition", "atm_time", "xp", "money"});
}

void PacketManager::TowerBuy(ClientTowerID towerId) {
    // A new tower takes the first unused entry. When there is none, nothing is paid or sent.
    const auto slot = std::ranges::find(Player().towers_data, ClientTowerID::None, &ClientTower::ID);
    if (slot == Player().towers_data.end()) return;
    slot->ID = towerId;
    // `BuildNextLevel` raises this to 1 and charges for level 1. The id has to be set by then,
    // since it selects the tower's row.
    slot->Level = 0;
    slot->SetInsideInventory(true);
    BuildNextLevel(*slot);
    ClientUpdate({"towers_data", "xp", "money", "gold"});
}

void PacketManager::TowerHurry(int towerNo) {
    ClientTower& tower = Player().towers_data.at(towerNo);
    Hurry(tower.Condition, tower.LastTime);
    ClientUpdate({"towers_data", "gold"});
}

void PacketManager::TowerUpgrade(int towerNo) {
    BuildNextLevel(Player().towers_data.at(towerNo));
    ClientUpdate({"towers_data", "xp", "money", "gold"});
}

void PacketManager::RegionChange(int regionId) {
    CommonDB::RegionUpdateCondition(Player(), regionId, Now());
    // Without a running flow there is no layout to read, and the recorded one stays.
    if (const GameFlow* flow = GameManager::Me->Flow) RecordLayout(flow->CurrentLayout());
    // Stored counting from one: region 0 becomes 1.
    Player().region_id = regionId + 1;
    ClientUpdate({"region_id"});
}

void PacketManager::RegionDiscover(int regionId) {
    ClientRegion& region = Player().regions_data.at(regionId);
    const RegionData& row = CommonDB::Regions[regionId];
    region.Condition = ClientItemCondition::Upgrading;
    region.LastTime = FromNow(row.DiscoveryDuration);
    PayForUpgrade(Currency::Money, row.DiscoveryCost);
    ClientUpdate({"regions_data", "xp", "money"});
}

void PacketManager::RegionHurry(int regionId) {
    ClientRegion& region = Player().regions_data.at(regionId);
    Hurry(region.Condition, region.LastTime);
    ClientUpdate({"regions_data", "gold"});
}

} // namespace redoubt
