/*
 * Turns record items into short texts of prefixed fields and back. Each item type has a
 * `ForEachField` overload as the one list of its fields: `Write` walks it to build a text, and
 * `Read` walks the same list to look up each prefix in the split text, so both directions use the
 * same prefixes. The members at the end connect the item types to these templates, and `IsOwned`
 * decides whether `Write` gives any text at all.
 */
#include "foundation/record/ClientItems.h"

#include <fmt/core.h>

#include <optional>

#include "foundation/record/RecordError.h"
#include "platform/core/Parse.h"
#include "platform/core/Text.h"

namespace redoubt {
namespace {

using Fields = GameClientAsset::Fields;

// The first match wins, and a match is a plain `starts_with`. So no prefix of an item may begin
// another prefix of that item: with both "P" and "PX", a search for "P" could find "PX12" and
// return "X12".
std::optional<std::string_view> FindProperty(std::string_view prefix, Fields fields) {
    for (const std::string_view field : fields) {
        if (field.starts_with(prefix)) return field.substr(prefix.size());
    }
    return std::nullopt;
}

// Each item's text form, for both directions: `field` gets a prefix and the value that follows it.

template <class Item, class Kind>
concept ItemOf = std::same_as<std::remove_const_t<Item>, Kind>;

// The constraint accepts the item with or without const, so one overload serves `Write`, which
// reads the fields, and `Read`, which assigns them.
void ForEachField(ItemOf<ClientMission> auto& mission, auto field) {
    field("F", mission.Flag);
}

// The calls set the order of the written text only; reading goes by prefix. A striker with rank 1,
// weapon 1, kevlar 0, `Ready` and time 5000 becomes "R1,W1,K0,C1,T5000".
void ForEachField(ItemOf<ClientStriker> auto& striker, auto field) {
    field("R", striker.RankLvl);
    field("W", striker.WeaponLvl);
    field("K", striker.KevlarLvl);
    field("C", striker.Condition);
    field("T", striker.LastTime);
}

void ForEachField(ItemOf<ClientTower> auto& tower, auto field) {
    field("I", tower.ID);
    field("L", tower.Level);
    field("C", tower.Condition);
    field("E", tower.ExtraFlags);
    field("PX", tower.Position.x);
    field("PY", tower.Position.y);
    field("PZ", tower.Position.z);
    field("R", tower.Rotation);
    field("T", tower.LastTime);
}

void ForEachField(ItemOf<ClientWeapon> auto& weapon, auto field) {
    field("L", weapon.Level);
    field("C", weapon.Condition);
    field("A", weapon.Ammo);
    field("T", weapon.LastTime);
}

void ForEachField(ItemOf<ClientRegion> auto& region, auto field) {
    field("C", region.Condition);
    field("T", region.LastTime);
}

void ForEachField(ItemOf<ClientLog> auto& log, auto field) {
    field("ID", log.ReplyID);
    field("FI", log.FstBot.ID);
    field("FL", log.FstBot.Level);
    field("SI", log.SecBot.ID);
    field("SL", log.SecBot.Level);
    field("TI", log.ThrBot.ID);
    field("TL", log.ThrBot.Level);
    field("PR", log.Percent);
    field("CI", log.AttackerClientID);
    field("TC", log.TrophyChange);
    field("MN", log.MoneyChange);
    field("AT", log.AttackTime);
    field("RV", log.Revenged);
    field("ON", log.OppName);
    field("OX", log.OppXP);
    field("OT", log.OppTrophy);
}

std::string Write(const auto& item) {
    std::string text;
    if (!item.IsOwned()) return text;
    ForEachField(item, [&]<class Value>(std::string_view prefix, const Value& value) {
        if (!text.empty()) text += ',';
        text += prefix;
        if constexpr (std::same_as<Value, std::string>) {
            text += value;
        } else {
            text += std::to_string(static_cast<int>(value));
        }
    });
    return text;
}

/// `item` comes in as the default item, and keeps every field that the text lacks.
template <class Item>
Item Read(std::string_view text, Item item) {
    // Empty text stands for the whole default item, so an item that was not owned comes back as
    // its default, not as a blank one.
    if (text.empty()) return item;
    const std::vector<std::string_view> fields = SplitViews(text, ',');
    ForEachField(item, [&]<class Value>(std::string_view prefix, Value& value) {
        if constexpr (std::same_as<Value, std::string>) {
            value = Item::StrFindProperty(prefix, value, fields);
        } else {
            // The cast does not check the range, so an unknown enumeration number is kept as it
            // is.
            value = static_cast<Value>(Item::IntFindProperty(prefix, static_cast<int>(value), fields));
        }
    });
    return item;
}

} // namespace

// A missing field takes the default, but a field that is present and does not parse throws, with
// its text cut to 40 characters in the message.
int GameClientAsset::IntFindProperty(std::string_view propName, int defaultValue, Fields dataPairs) {
    const auto text = FindProperty(propName, dataPairs);
    if (!text) return defaultValue;
    if (const auto number = TryParseInt(*text)) return *number;
    throw RecordError(fmt::format("item field {} is \"{:.40}\", not a whole number", propName, *text));
}

std::string GameClientAsset::StrFindProperty(std::string_view propName, std::string_view defaultValue,
                                             Fields dataPairs) {
    return std::string(FindProperty(propName, dataPairs).value_or(defaultValue));
}

std::vector<std::string_view> ItemTexts(std::string_view text, std::size_t count) {
    std::vector<std::string_view> texts = SplitViews(text, ';');
    // Drops surplus texts and adds empty ones, so callers may use each index below `count`. With a
    // count of 3, "F1;F4" gives "F1", "F4" and "".
    texts.resize(count);
    return texts;
}

bool ClientTower::IsInsideInventory() const {
    return (static_cast<int>(ExtraFlags) & static_cast<int>(ClientBuildingExtraFlags::InsideInventory)) != 0;
}

void ClientTower::SetInsideInventory(bool inside) {
    const int flags = static_cast<int>(ExtraFlags);
    const int bit = static_cast<int>(ClientBuildingExtraFlags::InsideInventory);
    // Only the one bit changes, so reserved bits from a stored record survive: 6 becomes 7 inside
    // and 6 again outside.
    ExtraFlags = static_cast<ClientBuildingExtraFlags>(inside ? flags | bit : flags & ~bit);
}

bool ClientMission::IsOwned() const {
    return Flag != ClientSinglePlayerFlags::None;
}

std::string ClientMission::Serialize() const {
    return Write(*this);
}

// `Read` finishes before the assignment, so a throw leaves this item as it was. The same holds for
// the other item types.
void ClientMission::DeSerialize(std::string_view strSerial, const ClientMission& defaultAsset) {
    *this = Read(strSerial, defaultAsset);
}

bool ClientStriker::IsOwned() const {
    // Weapon level 1 is the blank value, hence the comparison with 1. `LastTime` does not count,
    // so a striker with nothing but a time is written as "".
    return RankLvl != 0 || WeaponLvl != 1 || KevlarLvl != 0 || Condition != ClientItemCondition::Locked;
}

std::string ClientStriker::Serialize() const {
    return Write(*this);
}

void ClientStriker::DeSerialize(std::string_view strSerial, const ClientStriker& defaultAsset) {
    *this = Read(strSerial, defaultAsset);
}

bool ClientTower::IsOwned() const {
    return ID != ClientTowerID::None || Level != 0;
}

std::string ClientTower::Serialize() const {
    return Write(*this);
}

void ClientTower::DeSerialize(std::string_view strSerial, const ClientTower& defaultAsset) {
    *this = Read(strSerial, defaultAsset);
}

bool ClientWeapon::IsOwned() const {
    // Ammo counts by itself, so rounds for a weapon that is not bought yet are kept in the text.
    return Level != 0 || Ammo != 0 || Condition != ClientItemCondition::Locked;
}

std::string ClientWeapon::Serialize() const {
    return Write(*this);
}

void ClientWeapon::DeSerialize(std::string_view strSerial, const ClientWeapon& defaultAsset) {
    *this = Read(strSerial, defaultAsset);
}

bool ClientRegion::IsOwned() const {
    return Condition != ClientItemCondition::Locked;
}

std::string ClientRegion::Serialize() const {
    return Write(*this);
}

void ClientRegion::DeSerialize(std::string_view strSerial, const ClientRegion& defaultAsset) {
    *this = Read(strSerial, defaultAsset);
}

bool ClientLog::IsOwned() const {
    // Without an attacker id none of the other fields are written, whatever they hold.
    return !AttackerClientID.empty();
}

std::string ClientLog::Serialize() const {
    return Write(*this);
}

void ClientLog::DeSerialize(std::string_view strSerial, const ClientLog& defaultAsset) {
    *this = Read(strSerial, defaultAsset);
}

} // namespace redoubt
