/*
 * Fills the tables of strike bots, towers, weapons and equipment, whose values are mostly lists
 * indexed by level. A list comes from one of three sources: a single base multiplied by a
 * difficulty curve, one field per level, or a constant. The small helpers at the top cover these
 * cases, and the row readers combine them. Each helper that takes the row consumes fields as it
 * runs, so the order of the calls is the column layout. Level counts and curves are taken from the
 * `Database` being filled and have to be there already.
 */
#include "foundation/database/ItemRows.h"

#include <cmath>

#include "foundation/CommonDB.h"
#include "foundation/Saturate.h"
#include "foundation/database/RowReaders.h"
#include "platform/core/Math.h"

namespace redoubt::rows {
namespace {

struct WeaponClass {
    std::string_view Word;
    WeaponCat Category;
    int RoundsPerPack;
};

constexpr WeaponClass kWeaponClasses[] = {
    {"PISTOL", WeaponCat::Pistols, 50}, {"RIFLE", WeaponCat::Rifles, 200},    {"SHOTGUN", WeaponCat::Shotguns, 40},
    {"SNIPER", WeaponCat::Snipers, 20}, {"MACHIN", WeaponCat::MachGuns, 200},
};

// The match is exact. An unknown word is no error: the weapon gets category `None` and a pack of 0
// rounds.
WeaponClass ClassNamed(std::string_view word) {
    for (const WeaponClass& weaponClass : kWeaponClasses) {
        if (weaponClass.Word == word) return weaponClass;
    }
    return {"", WeaponCat::None, 0};
}

/// Asks for the values in the order of the levels.
template <class Function>
auto ByLevel(int levels, Function valueAt) {
    // `decltype` does not run the callback, so a callback that reads fields is called just once
    // per level and no field is lost.
    Table<decltype(valueAt(0))> values;
    for (int level = 0; level < levels; ++level) values.Add(valueAt(level));
    return values;
}

template <class T>
Table<T> Repeated(int levels, T value) {
    return ByLevel(levels, [&](int) { return value; });
}

/// One field for each level from `firstLevel` on; the levels below it get 0.
template <class T>
Table<T> ReadLevels(RowReader& row, T (RowReader::*read)(), int levels, int firstLevel = 0) {
    // Levels below `firstLevel` consume no field. With 4 levels and a first level of 1, three
    // fields a, b, c give {0, a, b, c}.
    return ByLevel(levels, [&](int level) { return level < firstLevel ? T{} : (row.*read)(); });
}

float At(const DiffData& curve, int level) {
    return curve.Evaluate(static_cast<float>(level));
}

/// One field, as the base that a curve multiplies.
Table<float> ReadScaled(RowReader& row, const DiffData& curve, int levels) {
    // Read once, outside the callback, because the row holds one field for the whole list. A base
    // of 10 and a curve value of 1.5 at level 2 give 15 there.
    const float base = row.Float();
    return ByLevel(levels, [&](int level) {
        const float value = base * At(curve, level);
        // Two finite factors can still overflow: 1e30 times 1e10 is beyond the range of a float
        // and becomes infinite.
        if (!std::isfinite(value)) row.Fail("it is too large for its curve");
        return value;
    });
}

// The product is rounded to a whole number before `tidy` sees it, so 99.6 reaches `tidy` as 100.
Table<int> ReadRounded(RowReader& row, const DiffData& curve, int levels, int (*tidy)(int)) {
    const Table<float> exact = ReadScaled(row, curve, levels);
    return ByLevel(levels, [&](int level) { return tidy(RoundToInt(exact[level])); });
}

/// For the lists that the rules divide by. Level 0 is an item that nobody owns.
void RequirePositive(const RowReader& row, const Table<float>& values, std::string_view problem) {
    for (int level = 1; level < values.Count(); ++level) {
        if (values[level] <= 0) row.Fail(problem);
    }
}

void ReadRankTrack(RowReader& row, const Database& db, StrikerBotData& bot) {
    const int levels = db.StrikeBotLevels;
    bot.AttackR = ReadScaled(row, db.Diffs[DiffData::kStrikerAttack], levels);
    bot.HealthR = ReadScaled(row, db.Diffs[DiffData::kStrikerHealth], levels);
    bot.AccuracyR = ReadScaled(row, db.Diffs[DiffData::kStrikerAccuracy], levels);
    // Held in 64 bits so that the product cannot overflow before `Saturate` gets it: 2,000,000,000
    // times 3 no longer fits in an `int`. The curve value is rounded before the multiplication, so
    // a factor of 1.4 counts as 1.
    const std::int64_t therapy = row.Int();
    bot.TherapyR = ByLevel(levels, [&](int level) {
        return Saturate(therapy * RoundToInt(At(db.Diffs[DiffData::kStrikerTherapy], level)));
    });
    bot.UpCostR = ReadLevels(row, &RowReader::IntWithExponent, levels, 1);
}

void ReadWeaponTrack(RowReader& row, const Database& db, StrikerBotData& bot) {
    const int levels = db.StrikeBotLevels;
    bot.WeaponID = ReadLevels(row, &RowReader::Int, levels, 1);
    bot.AttackW = ReadScaled(row, db.Diffs[DiffData::kStrikerAttack], levels);
    bot.AccuracyW = ReadScaled(row, db.Diffs[DiffData::kStrikerAccuracy], levels);
    // With 4 levels only two fields are read, for levels 2 and 3; levels 0 and 1 cost 0.
    bot.UpCostW = ReadLevels(row, &RowReader::IntWithExponent, levels, 2); // A bot comes with weapon level 1.
}

void ReadKevlarTrack(RowReader& row, const Database& db, StrikerBotData& bot) {
    bot.HealthK = ReadScaled(row, db.Diffs[DiffData::kStrikerHealth], db.StrikeBotLevels);
    bot.UpCostK = ReadLevels(row, &RowReader::IntWithExponent, db.StrikeBotLevels, 1);
}

} // namespace

void ReadStriker(RowReader& row, Database& db) {
    const int levels = db.StrikeBotLevels;
    StrikerBotData bot;
    bot.UID = row.Index();
    // Passes over a column that the bot does not keep; without this call, the name and all later
    // fields would be read one column early.
    row.Skip();
    bot.BotName = row.Translated();
    bot.UnlockLevel = row.Int();
    bot.ROF = row.PositiveFloat();
    bot.UpgradePlayerLevel = ReadLevels(row, &RowReader::Int, levels, 1);
    // The rank, weapon and kevlar columns follow one another in the row, so these three calls
    // cannot change places.
    ReadRankTrack(row, db, bot);
    ReadWeaponTrack(row, db, bot);
    ReadKevlarTrack(row, db, bot);
    // The row has no columns for these stats. They still get a full-length list of zeros, so each
    // can be indexed by level like the others.
    bot.HealthW = bot.AttackK = bot.AccuracyK = Repeated(levels, 0.0f);
    bot.TherapyW = bot.TherapyK = bot.UpDurR = bot.UpDurW = bot.UpDurK = Repeated(levels, 0);
    db.StrikerBots.Add(std::move(bot));
}

void ReadTower(RowReader& row, Database& db) {
    const int levels = db.MaxTowerLevels;
    TowerData tower;
    tower.UID = row.Index();
    row.Skip();
    tower.Name = row.Translated();
    tower.UnlockLevel = row.Int();
    tower.ROF = row.PositiveFloat();
    tower.Attacks = ReadScaled(row, db.Diffs[DiffData::kTowerAttack], levels);
    tower.Healths = ReadScaled(row, db.Diffs[DiffData::kTowerHealth], levels);
    RequirePositive(row, tower.Healths, "a defender's health must be above 0");
    tower.Accuracys = ReadScaled(row, db.Diffs[DiffData::kTowerAccuracy], levels);
    // Costs and durations pass through `CommonDB` rounding after the curve, so the stored numbers
    // can differ from the plain product.
    tower.UpCosts = ReadRounded(row, db.Diffs[DiffData::kTowerCost], levels, CommonDB::RoundMoney);
    tower.UpDurs = ReadRounded(row, db.Diffs[DiffData::kTowerDuration], levels, CommonDB::RoundTime);
    db.Towers.Add(std::move(tower));
}

void ReadWeapon(RowReader& row, Database& db) {
    const int levels = db.WeaponLevels;
    const WeaponClass weaponClass = ClassNamed(row.Text());
    WeaponData weapon;
    weapon.UID = row.Index();
    weapon.Category = weaponClass.Category;
    weapon.MinAmmoPerBuy = weaponClass.RoundsPerPack;
    weapon.Name = row.Translated();
    weapon.SpriteNo = row.Int();
    weapon.UnlockLevel = row.Int();
    weapon.AmmoCost = row.Int();
    weapon.BuyWithGold = row.Bool();
    weapon.AttackPower = ReadScaled(row, db.Diffs[DiffData::kWeaponAttack], levels);
    weapon.Speed = ReadScaled(row, db.Diffs[DiffData::kWeaponSpeed], levels);
    RequirePositive(row, weapon.Speed, "the time between shots must be above 0");
    // The argument is evaluated once, so a single field sets the magazine for all levels.
    weapon.Magazine = Repeated(levels, row.Int());

    const int price = row.Int();
    // Level 0 costs nothing and level 1 costs the price as written, without the curve. From level
    // 2 on the curve multiplies the price: 1000 with a curve value of 2.5 gives 2500.
    weapon.UpgradeCost = {0, price};
    for (int level = 2; level < levels; ++level) {
        weapon.UpgradeCost.Add(RoundToInt(At(db.Diffs[DiffData::kWeaponCost], level) * static_cast<float>(price)));
    }
    weapon.UpgradeDuration = Repeated(levels, 0);
    db.Weapons.Add(std::move(weapon));
}

// No curves here: each list has its own field for every level, level 0 included, and one list ends
// before the next begins. With 3 levels the six lists take 18 fields.
void ReadEquipment(RowReader& row, Database& db) {
    const int levels = db.WeaponLevels;
    EquiptData piece;
    piece.UID = row.Index();
    piece.Name = row.Translated();
    piece.SpriteNo = row.Int();
    piece.UnlockLevel = row.Int();
    piece.MinCountPerBuy = row.Int();
    piece.AmmoCost = row.Int();
    piece.Prop1Name = row.Translated();
    piece.Prop2Name = row.Translated();
    piece.Prop3Name = row.Translated();
    piece.UnlockLevels = ReadLevels(row, &RowReader::Int, levels);
    piece.Prop1 = ReadLevels(row, &RowReader::Float, levels);
    piece.Prop2 = ReadLevels(row, &RowReader::Float, levels);
    // The piece is recognised by its row index, so the armour must keep its place in the section.
    // The second property of other pieces is not checked.
    if (piece.UID == EquiptData::kArmour) RequirePositive(row, piece.Prop2, "the armour's capacity must be above 0");
    piece.Prop3 = ReadLevels(row, &RowReader::Float, levels);
    piece.UpgradeCost = ReadLevels(row, &RowReader::Int, levels);
    piece.UpgradeDuration = ReadLevels(row, &RowReader::Int, levels);
    db.Equipments.Add(std::move(piece));
}

} // namespace redoubt::rows
