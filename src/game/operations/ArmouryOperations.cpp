/*
 * Carries out the player's armoury actions on the local record at once, then names the changed
 * fields to `ClientUpdate`. Prices, durations and pack sizes come from the rows of `CommonDB`, and
 * payment goes through the ledger helpers. Weapons and equipment share one record type and
 * therefore the helpers `StartUpgrade` and `PutInSlot`, while strikers have their own upgrade
 * step. Item ids count from zero, but the slots hold the id plus one.
 */
#include <algorithm>

#include "foundation/CommonDB.h"
#include "foundation/Funcs.h"
#include "game/PacketManager.h"
#include "game/operations/Ledger.h"
#include "platform/core/Math.h"

namespace redoubt {

using namespace ledger;

namespace {

constexpr int kPacksWithNewWeapon = 3;
constexpr int kFullKevlar = 100;

Currency CurrencyOf(const WeaponData& weapon) {
    return weapon.BuyWithGold ? Currency::Gold : Currency::Money;
}

// A template, because weapon and equipment rows are separate types that share the field names used
// here.
template <class Row>
void StartUpgrade(ClientWeapon& item, const Row& row, Currency currency) {
    // Raised first, so that the duration and the cost are those of the level being reached: an
    // item at level 0 uses entry 1 of both tables. The record thus shows the new level from the
    // start of the upgrade.
    Add(item.Level, 1);
    item.Condition = ClientItemCondition::Upgrading;
    // Holds the moment when the upgrade ends, not when it began.
    item.LastTime = FromNow(row.UpgradeDuration[item.Level]);
    PayForUpgrade(currency, row.UpgradeCost[item.Level]);
}

// Item 4 is stored as 5, which leaves 0 free to mean an empty slot. A locked item, or a slot
// number other than 1 and 2, changes nothing.
void PutInSlot(const ClientWeapon& item, int itemId, int slot, int& firstSlot, int& secondSlot) {
    if (item.Condition == ClientItemCondition::Locked) return;
    if (slot == 1) firstSlot = itemId + 1;
    if (slot == 2) secondSlot = itemId + 1;
}

} // namespace

void PacketManager::WeaponBuyAmmo(int weaponId, int ammoPacks) {
    const WeaponData& row = CommonDB::Weapons[weaponId];
    // Multiplied in 64 bits, since the product of two `int` values could overflow before `Add`
    // sees it.
    Add(Player().weapons_data.at(weaponId).Ammo, std::int64_t{ammoPacks} * row.MinAmmoPerBuy);
    Pay(CurrencyOf(row), std::int64_t{ammoPacks} * row.AmmoCost);
    // Names both currencies, because the weapon's row decides which of them was charged.
    ClientUpdate({"weapons_data", "money", "gold"});
}

void PacketManager::WeaponEquipt(int weaponId, int slot) {
    GameClient& player = Player();
    // Brings the condition up to the present first, as `PutInSlot` decides by it.
    Funcs::WpnUpdateCondition(player, weaponId, Now());
    PutInSlot(player.weapons_data.at(weaponId), weaponId, slot, player.weapon_slot_1, player.weapon_slot_2);
    ClientUpdate({"weapon_slot_1", "weapon_slot_2"});
}

void PacketManager::WeaponHurry(int weaponId) {
    ClientWeapon& weapon = Player().weapons_data.at(weaponId);
    Hurry(weapon.Condition, weapon.LastTime);
    ClientUpdate({"weapons_data", "gold"});
}

void PacketManager::WeaponUpgrade(int weaponId) {
    ClientWeapon& weapon = Player().weapons_data.at(weaponId);
    const WeaponData& row = CommonDB::Weapons[weaponId];
    StartUpgrade(weapon, row, CurrencyOf(row));
    // `StartUpgrade` has already raised the level, so 1 means that the weapon was just acquired.
    // The ammunition is set, not added to: with 30 rounds per pack the weapon starts with 90.
    if (weapon.Level == 1) weapon.Ammo = Saturate(std::int64_t{kPacksWithNewWeapon} * row.MinAmmoPerBuy);
    ClientUpdate({"weapons_data", "money", "gold", "xp"});
}

void PacketManager::EquiptBuyAmmo(int equiptId, int ammoPacks) {
    GameClient& player = Player();
    const EquiptData& row = CommonDB::Equipments[equiptId];
    Add(player.equipments_data.at(equiptId).Ammo, std::int64_t{ammoPacks} * row.MinCountPerBuy);
    Pay(Currency::Gold, std::int64_t{ammoPacks} * row.AmmoCost);

    // Bought equipment also goes into the first empty slot. With both empty, item 2 puts 3 into
    // the first; buying it again leaves the second at 0, because the first already holds it.
    if (player.equipt_slot_1 == 0)
        player.equipt_slot_1 = equiptId + 1;
    else if (player.equipt_slot_2 == 0 && player.equipt_slot_1 != equiptId + 1)
        player.equipt_slot_2 = equiptId + 1;
    ClientUpdate({"equipments_data", "gold"});
}

void PacketManager::EquiptEquipt(int equiptId, int slot) {
    GameClient& player = Player();
    Funcs::EqptUpdateCondition(player, equiptId, Now());
    PutInSlot(player.equipments_data.at(equiptId), equiptId, slot, player.equipt_slot_1, player.equipt_slot_2);
    ClientUpdate({"equipt_slot_1", "equipt_slot_2"});
}

void PacketManager::EquiptHurry(int equiptId) {
    ClientWeapon& equipment = Player().equipments_data.at(equiptId);
    Hurry(equipment.Condition, equipment.LastTime);
    ClientUpdate({"equipments_data", "gold"});
}

void PacketManager::EquiptUpgrade(int equiptId) {
    StartUpgrade(Player().equipments_data.at(equiptId), CommonDB::Equipments[equiptId], Currency::Gold);
    ClientUpdate({"equipments_data", "gold", "xp"});
}

int PacketManager::KevlarChargeCost() {
    const std::int64_t missing = kFullKevlar - std::int64_t{Player().kevlar_percent};
    // `AmmoCost` is the price of one percent in hundredths of gold. At 75 percent and a cost of
    // 60, 25 * 60 = 1500 hundredths make 15 gold.
    const auto hundredths = static_cast<float>(missing * CommonDB::Equipments[EquiptData::kArmour].AmmoCost);
    // The charge is at least 1 gold, even when rounding gives 0 or nothing is missing.
    return std::max(RoundToInt(hundredths * 0.01f), 1);
}

void PacketManager::KevlarCharge() {
    // Must precede the refill: at full charge nothing is missing and the price would drop to 1.
    Pay(Currency::Gold, KevlarChargeCost());
    Player().kevlar_percent = kFullKevlar;
    ClientUpdate({"equipments_data", "gold", "kevlar_percent"});
}

void PacketManager::StrikerHurry(int botId) {
    ClientStriker& bot = Player().strikers_data.at(botId);
    Hurry(bot.Condition, bot.LastTime);
    ClientUpdate({"strikers_data", "gold"});
}

void PacketManager::StrikerUpgrade(int botId, BotUpgradeID upgradeId) {
    using enum ClientItemCondition;
    ClientStriker& bot = Player().strikers_data.at(botId);
    const StrikerBotData& row = CommonDB::StrikerBots[botId];
    // Follows the order of `StartUpgrade`: the level rises first and then selects the duration and
    // the cost. The bot has one condition and one time for all three parts, so the condition
    // passed in tells which part is being upgraded.
    const auto upgrade = [&](int& level, ClientItemCondition condition, const auto& costs, const auto& durations) {
        Add(level, 1);
        bot.Condition = condition;
        bot.LastTime = FromNow(durations[level]);
        PayForUpgrade(Currency::Money, costs[level]);
    };
    switch (upgradeId) {
    case BotUpgradeID::Rank: upgrade(bot.RankLvl, UpgradingRnk, row.UpCostR, row.UpDurR); break;
    case BotUpgradeID::Weapon: upgrade(bot.WeaponLvl, UpgradingWpn, row.UpCostW, row.UpDurW); break;
    case BotUpgradeID::Kevlar: upgrade(bot.KevlarLvl, UpgradingKvl, row.UpCostK, row.UpDurK); break;
    // Any other id starts no upgrade and costs nothing; it just marks the bot as ready from now.
    default: bot.Condition = Ready; bot.LastTime = Now();
    }
    ClientUpdate({"strikers_data", "xp", "money", "gold"});
}

} // namespace redoubt
