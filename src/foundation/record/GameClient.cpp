/*
 * Moves a player's state between the typed fields and the key-value map. `ForEachKey` pairs each
 * key with its field; `UpdateMongoClient` walks the pairs through `Encode` into the map, and
 * `ReadFields` walks them through `Decode` back into the fields, with a new player's values as
 * fallback. `Fill` merges outside data into a copy and replaces the record only on success. It
 * accepts only keys already in the map, so a blank record takes nothing from outside until
 * `UpdateMongoClient` has run.
 */
#include "foundation/record/GameClient.h"

#include <algorithm>

#include "platform/core/Parse.h"

namespace redoubt {
namespace {

/// The record's keys, in the order in which they are stored and sent.
void ForEachKey(auto visit) {
    // Pointers to members, not references, let one list serve `this`, the fallback record and a
    // trial record.
    visit("notif_id", &GameClient::notif_id);
    visit("name", &GameClient::name);
    visit("avatar_no", &GameClient::avatar_no);
    visit("xp", &GameClient::xp);
    visit("trophy", &GameClient::trophy);
    visit("money", &GameClient::money);
    visit("gold", &GameClient::gold);
    visit("region_id", &GameClient::region_id);
    visit("shield_finish_time", &GameClient::shield_finish_time);
    visit("inv_cnt", &GameClient::inv_cnt);
    visit("inv_redeem", &GameClient::inv_redeem);
    visit("gift_code", &GameClient::gift_code);
    visit("weapon_slot_1", &GameClient::weapon_slot_1);
    visit("weapon_slot_2", &GameClient::weapon_slot_2);
    visit("equipt_slot_1", &GameClient::equipt_slot_1);
    visit("equipt_slot_2", &GameClient::equipt_slot_2);
    visit("reward_day", &GameClient::reward_day);
    visit("reward_finish", &GameClient::reward_finish);
    visit("energy_time", &GameClient::energy_time);
    visit("kevlar_percent", &GameClient::kevlar_percent);
    visit("atm_level", &GameClient::atm_level);
    visit("atm_time", &GameClient::atm_time);
    visit("atm_condition", &GameClient::atm_condition);
    visit("challenge_day", &GameClient::challenge_day);
    visit("challenge_score", &GameClient::challenge_score);
    visit("challenge_time", &GameClient::challenge_time);
    visit("safe_pos", &GameClient::safe_pos);
    visit("bomb_pos", &GameClient::bomb_pos);
    visit("weekly_score", &GameClient::weekly_score);
    visit("missions_data", &GameClient::missions_data);
    visit("strikers_data", &GameClient::strikers_data);
    visit("towers_data", &GameClient::towers_data);
    visit("weapons_data", &GameClient::weapons_data);
    visit("equipments_data", &GameClient::equipments_data);
    visit("regions_data", &GameClient::regions_data);
    visit("defence_logs", &GameClient::defence_logs);
    visit("attack_logs", &GameClient::attack_logs);
}

RecordValue Encode(int number) {
    return std::int64_t{number};
}

// Without this overload a bool would promote to int and be stored as a number.
RecordValue Encode(bool flag) {
    return flag;
}

RecordValue Encode(ClientItemCondition condition) {
    return Encode(static_cast<int>(condition));
}

RecordValue Encode(const std::string& text) {
    return text;
}

RecordValue Encode(const GridPosition& position) {
    return position.ToString();
}

template <class Item, std::size_t N>
RecordValue Encode(const std::array<Item, N>& items) {
    return GameClient::SerializeData(items);
}

// `fallback` and `field` may be the same object, as in `CanRead`; each branch builds its result
// before it assigns.
template <class Field>
void Decode(const GameClient& record, std::string_view key, const Field& fallback, Field& field) {
    if constexpr (std::same_as<Field, bool>) {
        field = record.BoolColumn(key, fallback);
    } else if constexpr (std::same_as<Field, int> || std::is_enum_v<Field>) {
        field = static_cast<Field>(record.IntColumn(key, static_cast<int>(fallback)));
    } else if constexpr (std::same_as<Field, std::string>) {
        field = record.StringColumn(key, fallback);
    } else if constexpr (std::same_as<Field, GridPosition>) {
        field = record.Vector3Column(key, fallback);
    } else {
        record.DeserializeData(field, key, fallback);
    }
}

} // namespace

void GameClient::UpdateMongoClient() {
    ForEachKey([this](std::string_view key, auto field) { MongoClient.Set(key, Encode(this->*field)); });
}

void GameClient::UpdateLocalClient(int now) {
    // With nothing from outside, this only reads the map again, and a throw changes nothing, as in
    // `Fill`.
    Fill({}, now);
}

void GameClient::Fill(const RecordMap& outside, int now) {
    GameClient filled = *this;
    for (const auto& [key, value] : outside) {
        if (MongoClient.Contains(key)) filled.SetMongoClient(key, value);
    }
    // This may throw; until the move below, only the copy has changed.
    filled.ReadFields(now);
    *this = std::move(filled);
}

// Decodes just the one key, with the blank record's own field as fallback, because `ReadFields`
// would read `DefaultClient`. Only positions and item arrays can give false: a number that does
// not parse takes the fallback, and a key outside the list decodes nothing.
bool GameClient::CanRead(std::string_view key, const std::string& text) {
    GameClient trial;
    trial.SetMongoClient(key, text);
    try {
        ForEachKey([&](std::string_view candidate, auto field) {
            if (candidate == key) Decode(trial, key, trial.*field, trial.*field);
        });
        return true;
    } catch (const RecordError&) {
        return false;
    }
}

void GameClient::ReadFields(int now) {
    const GameClient fallback = NewPlayerFields(now);
    ForEachKey([&](std::string_view key, auto field) { Decode(*this, key, fallback.*field, this->*field); });
    // Raises negative money to 0 in the field only; the map keeps its number until
    // `UpdateMongoClient`. A stored -50 reads as 0.
    money = std::max(money, 0);
}

std::string GameClient::StringColumn(std::string_view column, std::string_view defaultValue) const {
    const RecordValue* value = MongoClient.Find(column);
    return value ? ToText(*value) : std::string(defaultValue);
}

int GameClient::IntColumn(std::string_view column, int defaultValue) const {
    // Goes through text, so the column may hold a number or its digits as text. Unlike in
    // `IntFindProperty`, a value that does not parse gives the default and no error.
    return TryParseInt(StringColumn(column, "")).value_or(defaultValue);
}

bool GameClient::BoolColumn(std::string_view column, bool defaultValue) const {
    return TryParseBool(StringColumn(column, "")).value_or(defaultValue);
}

GridPosition GameClient::Vector3Column(std::string_view column, GridPosition defaultValue) const {
    // Looks the key up itself, so that only a missing key gives the default; text that is present
    // goes to `Parse`, whose `RecordError` reaches the caller.
    const RecordValue* value = MongoClient.Find(column);
    return value ? GridPosition::Parse(ToText(*value)) : defaultValue;
}

} // namespace redoubt
