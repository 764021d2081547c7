/*
 * Reads the settings sections into the database and evaluates the difficulty curves that one of
 * them holds. Some readers overwrite single fields of `Database`, while others append an entry to
 * a table. Columns are told apart only by their position, so moving a read changes the format, and
 * a bad field leaves by a `ParseError` with the fields before it already stored.
 */
#include "foundation/database/SettingRows.h"

#include <cmath>
#include <limits>

#include "foundation/database/RowReaders.h"
#include "platform/core/Format.h"

namespace redoubt {

float DiffData::Evaluate(float input) const {
    // With A = 1, B = 0.5, P = 2 and bounds 0 and 10, an input of 3 gives 1 + 0.5 * 9 = 5.5, while
    // 5 gives 13.5 and is cut to 10.
    const float value = A + B * std::pow(input, P);
    // NaN compares false with everything, so without its own test it would pass both bounds and be
    // returned.
    if (std::isnan(value) || value < ClampMin) return ClampMin;
    return value > ClampMax ? ClampMax : value;
}

namespace rows {
namespace {

/// Every item gets several lists of this length, so a damaged number must not size them.
constexpr int kHighestTopLevel = 1000;
constexpr int kDefaultClientNumbers = 9;

// Returns the length of a list by level, which includes level 0: a top level of 30 gives 31. The
// limit is checked before the 1 is added, so the result is at most 1001.
int ReadLevelCount(RowReader& row) {
    const int topLevel = row.PositiveInt();
    if (topLevel > kHighestTopLevel) row.Fail(Format("the top level must be at most {0}", kHighestTopLevel));
    return topLevel + 1;
}

// An unknown name becomes `None` instead of an error, so a database that names a network this
// build lacks still loads.
ADSystem NetworkNamed(std::string_view name) {
    return kADSystemNames.Find(name).value_or(ADSystem::None);
}

} // namespace

void ReadGameInfo(RowReader& row, Database& db) {
    db.GameName = row.Translated();
    db.BundleID = row.Text();
    db.MinVersion = row.Int();
    db.RecomandedVersion = row.Int();
    db.ReleaseVersion = row.Int();
}

void ReadConstants(RowReader& row, Database& db) {
    db.TelegramChannelID = row.Text();
    db.InstagramID = row.Text();
    db.TelegramSupportID = row.Text();
    db.GiftCode = row.Text();
    db.GiftGold = row.Int();
    db.GiftChannel = row.Text();
    db.MaxInviteCount = row.Int();
    db.InviteRedeemGold = row.Int();
}

void ReadGamePlay(RowReader& row, Database& db) {
    db.LootPercent = row.PositiveFloat();
    db.BattleTime = row.PositiveInt();
    db.BonusGold = row.Int();
    db.EnergyRecharge = row.PositiveInt();
    db.FillEnergyCost = row.Int();
    db.EnergyCapacity = row.PositiveInt();
    // Capacity times recharge must fit in an int. Dividing the maximum tests this without
    // overflowing: at a recharge of 300, a capacity up to 7158278 passes. `PositiveInt` has
    // already ruled out a division by zero.
    if (db.EnergyCapacity > std::numeric_limits<int>::max() / db.EnergyRecharge) {
        row.Fail("a full recharge is too long for the game clock");
    }
    db.DailyChallengeDelay = row.Int();
    db.DailyRewardDelay = row.Int();
    db.DailyRewardGold = row.Int();
    db.DailyRewardMoney = row.Int();
    db.MoneyPerGold = row.PositiveInt();
    db.HeadShotMoney = row.Int();
    db.KillMoney = row.Int();
    db.AddedHealth = row.Int();
    db.StrikeBotLevels = ReadLevelCount(row);
    db.MaxTowerLevels = ReadLevelCount(row);
    db.WeaponLevels = ReadLevelCount(row);
}

void ReadExperiment(RowReader& row, Database& db) {
    // Initialisers in braces run in the order written, so the reads follow the columns. The
    // arguments of an ordinary function call would have no such order.
    db.Experiments.Add(
        {.Name = row.Text(), .Enabled = row.Text(), .Value1 = row.Text(), .Value2 = row.Text(), .Value3 = row.Text()});
}

void ReadPushNotification(RowReader& row, Database& db) {
    db.OneSignalId = row.Text();
}

void ReadAdConfig(RowReader& row, Database& db) {
    const int networks = row.Int();
    // The row's first number says how many names follow. A negative one would skip the loop and
    // leave the names to be read as the later columns; one that is too large runs off the row and
    // fails there.
    if (networks < 0) row.Fail("it must not be negative");
    for (int i = 0; i < networks; ++i) db.ADSystems.Add(NetworkNamed(row.Text()));
    db.ExclusiveAd = row.Bool();
    db.VidRewMinAmmo = row.Float();
    db.VidRewMaxAmmo = row.Float();
    db.VidRewMinEquipt = row.Float();
    db.VidRewMaxEquipt = row.Float();
    db.SpinWheelInterval = row.Int();
    db.ADSystemDelay = row.Float();
    db.IntADSystem = NetworkNamed(row.Text());
    db.IntADMissionCount = row.Int();
}

void ReadAdKeys(RowReader& row, Database& db) {
    db.AdSystemKeys.Add({.AdSystem = NetworkNamed(row.Untrimmed()),
                         .Key = row.Text(),
                         .RewardVideo = row.Text(),
                         .Skippable = row.Text(),
                         .Banner = row.Text(),
                         .Interstitial = row.Text()});
}

void ReadDefaultClient(RowReader& row, Database& db) {
    // The record reads this row later, when it is too late to fall back on an older database.
    row.Skip();
    // The numbers are parsed only to make a malformed one throw here; their values are dropped.
    for (int i = 0; i < kDefaultClientNumbers; ++i) row.Int();
    db.DefaultUserRow = row.WholeRow();
}

void ReadSpinWheel(RowReader& row, Database& db) {
    // The wheel is built apart and added last, so a row that fails halfway adds nothing.
    SpinWheelData wheel;
    wheel.MinLeague = row.Int();
    // Kind and reward alternate, 24 numbers for 12 sectors, and one index serves both lists.
    for (int sector = 0; sector < SpinWheelData::SWSections; ++sector) {
        wheel.WheelKind.Add(row.Int());
        wheel.WheelReward.Add(row.Int());
    }
    db.SpinWheels.Add(std::move(wheel));
}

void ReadDifficulty(RowReader& row, Database& db) {
    // The first column is not kept, but it must be there. What a curve shapes follows from its row
    // alone: the first row added becomes `kVideoGold`.
    row.Skip();
    db.Diffs.Add({.Description = row.Text(),
                  .ClampMin = row.Float(),
                  .ClampMax = row.Float(),
                  .A = row.Float(),
                  .B = row.Float(),
                  .P = row.Float()});
}

void ReadWeeklyCompetition(RowReader& row, Database& db) {
    db.WeekCompMinScorePerAtck = row.Int();
    db.Week1stPrize = row.Int();
    db.Week2ndPrize = row.Int();
    db.Week3rdPrize = row.Int();
    // The table's present length sets how many pairs are read; nothing is added here.
    // `WeekCompAwards` must be at least as long, or `Edit` throws `std::out_of_range`.
    for (int i = 0; i < db.WeekCompLevels.Count(); ++i) {
        db.WeekCompLevels.Edit(i) = row.Int();
        db.WeekCompAwards.Edit(i) = row.Int();
    }
}

void ReadTip(RowReader& row, Database& db) {
    // Takes the row unsplit, because a tip may contain commas. The text is the key for its own
    // translation.
    db.TipOfTheDays.Add(row.Translate(row.WholeRow()));
}

} // namespace rows
} // namespace redoubt
