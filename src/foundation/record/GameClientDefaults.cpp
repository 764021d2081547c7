// What a new player starts with.

#include <fmt/core.h>

#include "foundation/GameDic.h"
#include "foundation/Saturate.h"
#include "foundation/record/GameClient.h"
#include "platform/core/Parse.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"

namespace redoubt {
namespace {

struct StartLayout {
    GridPosition RifleTower;
    GridPosition ShotgunTower;
    GridPosition Bomb;
    GridPosition Safe;
};

// Each row gives the positions in the order of the struct's members and is drawn as a whole. The
// size must match the number of rows: a size of 6 with five rows would leave a sixth, all-zero
// layout for `Pick` to draw.
constexpr std::array<StartLayout, 5> kStartLayouts = {{
    {{4221, 940, 5663}, {2383, 940, 6089}, {1977, 940, 5348}, {4996, 940, 5327}},
    {{4317, 940, 5853}, {3904, 940, 4413}, {4942, 940, 5325}, {1979, 940, 6759}},
    {{4317, 940, 5853}, {5002, 940, 7516}, {4942, 940, 5325}, {6937, 940, 5667}},
    {{3287, 940, 8744}, {2209, 940, 6278}, {1996, 940, 7252}, {2174, 940, 8229}},
    {{4200, 940, 6551}, {6122, 940, 7793}, {4911, 940, 8100}, {4761, 940, 7325}},
}};

constexpr int kEndlessAmmo = 1'000'000'000;
constexpr int kSecondWeaponAmmo = 500;
constexpr int kStartGrenades = 10;
constexpr int kStartRewardDay = 3;
constexpr int kEnergyHeadStart = 36000; // seconds: enough for a full bar

void ReadRow(GameClient& record, std::string_view row) {
    // The order here is the order of the row's columns after the name.
    const std::array numbers = {&record.xp,
                                &record.trophy,
                                &record.money,
                                &record.gold,
                                &record.weapon_slot_1,
                                &record.weapon_slot_2,
                                &record.equipt_slot_1,
                                &record.equipt_slot_2,
                                &record.shield_finish_time};
    std::vector<std::string> columns = Split(row, ',');
    // Makes ten columns: extra ones are dropped, and a short row is filled with empty ones so that
    // the indexes below stay in range.
    columns.resize(1 + numbers.size());

    record.name = Trim(columns[0]);
    if (GameDic::Lang) record.name = GameDic::db(record.name);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // `i + 1` skips the name, which is column 0, so a bad `money` is reported as column 3.
        const auto number = TryParseInt(columns[i + 1]);
        if (!number) throw RecordError(fmt::format("column {} of the default player is not a whole number", i + 1));
        *numbers[i] = *number;
    }
}

void GiveStartBase(GameClient& record, const StartLayout& layout) {
    const auto build = [](ClientTower& tower, ClientTowerID kind, GridPosition position) {
        tower.ID = kind;
        tower.Level = 1;
        tower.Condition = ClientItemCondition::Ready;
        tower.Position = position;
    };
    build(record.towers_data[0], ClientTowerID::Rifle, layout.RifleTower);
    build(record.towers_data[1], ClientTowerID::Shotgun, layout.ShotgunTower);
    record.bomb_pos = layout.Bomb;
    record.safe_pos = layout.Safe;
    // Slot 0 is region 1, the `region_id` that `NewPlayerFields` gives.
    record.regions_data[0].Condition = ClientItemCondition::Ready;
}

void GiveStartKit(GameClient& record) {
    record.strikers_data[0].RankLvl = 1;
    record.strikers_data[0].Condition = ClientItemCondition::Ready;
    // Slots 0 and 5 get a weapon; slots 1 and 6 get only ammo and stay at level 0.
    // `ClientWeapon::IsOwned` counts ammo, so those rounds still reach the text.
    for (const int starter : {0, 5}) {
        record.weapons_data[starter].Level = 1;
        record.weapons_data[starter].Ammo = kEndlessAmmo;
        record.weapons_data[starter + 1].Ammo = kSecondWeaponAmmo;
    }
    for (ClientWeapon& equipment : record.equipments_data) {
        equipment.Level = 1;
        equipment.Condition = ClientItemCondition::Ready;
    }
    for (const int grenade : {1, 3}) record.equipments_data[grenade].Ammo = kStartGrenades;
    record.kevlar_percent = 100;
}

// Works for arrays whose items have a `LastTime`, which missions lack. The time alone does not
// make an item owned.
void SetLastTime(auto& items, int now) {
    for (auto& item : items) item.LastTime = now;
}

int Later(int moment, int seconds) {
    // Adds in 64 bits, since an int sum could overflow: 2147483000 + 36000 is above the int limit
    // of 2147483647.
    return Saturate(std::int64_t{moment} + seconds);
}

} // namespace

std::unique_ptr<const GameClient> GameClient::DefaultClient;

void GameClient::CreateDefaultClient(std::string_view defaultUserRow, int now, Random& random) {
    auto record = std::make_unique<GameClient>();
    // A bad row throws here, before a layout is drawn and before `DefaultClient` is replaced at
    // the end.
    ReadRow(*record, defaultUserRow);
    GiveStartBase(*record, random.Pick(kStartLayouts));
    GiveStartKit(*record);
    SetLastTime(record->strikers_data, now);
    SetLastTime(record->towers_data, now);
    SetLastTime(record->weapons_data, now);
    SetLastTime(record->equipments_data, now);
    SetLastTime(record->regions_data, now);
    DefaultClient = std::move(record);
}

GameClient GameClient::NewPlayerFields(int now) {
    // A copy, because the next lines turn defaults into moments for this `now`, while
    // `DefaultClient` keeps its values for later calls.
    GameClient fields = DefaultClient ? *DefaultClient : GameClient();
    fields.region_id = 1;
    // Turns the length into a moment: a shield of 600 at `now` 5000 ends at 5600. Without a
    // `DefaultClient` the length is 0, so it ends at `now`.
    fields.shield_finish_time = Later(now, fields.shield_finish_time);
    fields.reward_day = kStartRewardDay;
    fields.reward_finish = now;
    fields.energy_time = Later(now, -kEnergyHeadStart);
    fields.atm_level = 1;
    fields.atm_time = now;
    fields.atm_condition = ClientItemCondition::Ready;
    fields.challenge_time = now;
    return fields;
}

GameClient::GameClient(int now, Random& random) {
    // The map is still empty, so each field in the key list takes its new-player value.
    ReadFields(now);
    name += fmt::format(" {}", random.Range(1000, 9999));
    // Comes last, so that the map receives the name with its number.
    UpdateMongoClient();
}

} // namespace redoubt
