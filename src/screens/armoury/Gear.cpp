/*
 * Answers questions about one weapon or piece of equipment and sends the player's orders for it,
 * choosing by Kind between parallel tables, records and packets. Fixed data is read from CommonDB,
 * the player's own from the game client. What depends on the current level goes through Record,
 * which first updates the condition, so even these const methods can change the client's state.
 * Ids count from 0 here, but from 1 in the client's slots.
 */
#include "screens/armoury/Gear.h"

#include "foundation/CommonDB.h"
#include "foundation/Funcs.h"
#include "game/GameManager.h"
#include "game/PacketManager.h"
#include "platform/core/Format.h"
#include "ui/Spending.h"

namespace redoubt {
namespace {

using enum GearKind;

/// For the fields that both kinds of row have.
template <class Read>
decltype(auto) FromRow(const Gear& gear, Read read) {
    // Both calls must yield the same type, since they are the two branches of one conditional. A
    // reference comes through as a reference.
    return gear.Kind == Weapon ? read(CommonDB::Weapons[gear.Id]) : read(CommonDB::Equipments[gear.Id]);
}

} // namespace

const char* NameOf(GearKind kind) {
    return kind == Weapon ? "Weapon" : "Equipment";
}

std::optional<GearKind> GearKindNamed(std::string_view name) {
    for (const GearKind kind : {Weapon, Equipment})
        if (name == NameOf(kind)) return kind;
    return {};
}

int Gear::Count(GearKind kind) {
    // The smaller of the two limits, so that an id below it is valid in the table and in the
    // record alike.
    return kind == Weapon ? std::min(CommonDB::Weapons.Count(), GameClient::kWeaponSlots)
                          : std::min(CommonDB::Equipments.Count(), GameClient::kEquipmentSlots);
}

std::optional<Gear> Gear::InSlot(GearKind kind, int slot) {
    const GameClient& client = GameManager::Client;
    const int held = kind == Weapon ? (slot == 1 ? client.weapon_slot_1 : client.weapon_slot_2)
                                    : (slot == 1 ? client.equipt_slot_1 : client.equipt_slot_2);
    // Slots count from 1: a held 3 means Id 2. A 0 means empty, and a number beyond the known gear
    // is treated the same way.
    if (held < 1 || held > Count(kind)) return {};
    return Gear{kind, held - 1};
}

std::string Gear::PictureOfSlot(GearKind kind, int slot) {
    const std::optional<Gear> held = InSlot(kind, slot);
    // An empty slot uses picture 0, as in "weapon (0)".
    return Picture(kind, held ? held->SpriteNo() : 0);
}

std::string Gear::Picture(GearKind kind, int spriteNo) {
    return Format(kind == Weapon ? "weapon ({0})" : "equipt ({0})", spriteNo);
}

const std::string& Gear::Name() const {
    // The return type is spelt out because the lambda would otherwise return a copy, and Name
    // would refer to a string already gone.
    return FromRow(*this, [](const auto& row) -> const std::string& { return row.Name; });
}

int Gear::SpriteNo() const {
    return FromRow(*this, [](const auto& row) { return row.SpriteNo; });
}

int Gear::UnlockLevel() const {
    return FromRow(*this, [](const auto& row) { return row.UnlockLevel; });
}

Currency Gear::PaidIn() const {
    // Equipment is always paid for in gold, a weapon only if its row says so.
    return Kind == Equipment || CommonDB::Weapons[Id].BuyWithGold ? Currency::Gold : Currency::Money;
}

int Gear::PackSize() const {
    return Kind == Weapon ? CommonDB::Weapons[Id].MinAmmoPerBuy : CommonDB::Equipments[Id].MinCountPerBuy;
}

int Gear::PackCost() const {
    return FromRow(*this, [](const auto& row) { return row.AmmoCost; });
}

const ClientWeapon& Gear::Record() const {
    GameClient& client = GameManager::Client;
    (Kind == Weapon ? Funcs::WpnUpdateCondition : Funcs::EqptUpdateCondition)(client, Id,
                                                                              GameManager::CurrentTimeRough());
    return Kind == Weapon ? client.weapons_data.at(Id) : client.equipments_data.at(Id);
}

bool Gear::IsEquipped() const {
    for (const int slot : {1, 2})
        if (const std::optional<Gear> held = InSlot(Kind, slot); held && held->Id == Id) return true;
    return false;
}

bool Gear::IsAtTopLevel() const {
    // Levels count from 0, so with five of them the top one is 4. Weapons share one number of
    // levels, while each piece of equipment has its own.
    const int levels = Kind == Weapon ? CommonDB::WeaponLevels : CommonDB::Equipments[Id].UnlockLevels.Count();
    return Record().Level >= levels - 1;
}

int Gear::NextUnlockLevel() const {
    // A weapon has a single unlock level for all its upgrades; equipment has one for each level.
    return Kind == Weapon ? UnlockLevel() : CommonDB::Equipments[Id].UnlockLevels[Record().Level + 1LL];
}

int Gear::NextCost() const {
    return FromRow(*this, [this](const auto& row) { return row.UpgradeCost[Record().Level + 1LL]; });
}

int Gear::NextDuration() const {
    return FromRow(*this, [this](const auto& row) { return row.UpgradeDuration[Record().Level + 1LL]; });
}

bool Gear::CanPayForNextLevel() const {
    // The cost is looked up last, so it is asked for only when there is a level above.
    return Record().Condition == ClientItemCondition::Ready && !IsAtTopLevel() &&
           spending::CanAfford(PaidIn(), NextCost());
}

void Gear::Upgrade() const {
    Kind == Weapon ? PacketManager::WeaponUpgrade(Id) : PacketManager::EquiptUpgrade(Id);
}

void Gear::BuyPacks(int packs) const {
    Kind == Weapon ? PacketManager::WeaponBuyAmmo(Id, packs) : PacketManager::EquiptBuyAmmo(Id, packs);
}

// Sends the id counted from 0, although the slot fields that InSlot reads count from 1.
void Gear::Equip(int slot) const {
    Kind == Weapon ? PacketManager::WeaponEquipt(Id, slot) : PacketManager::EquiptEquipt(Id, slot);
}

} // namespace redoubt
