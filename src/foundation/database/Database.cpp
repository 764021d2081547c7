/*
 * Parses the database text by walking a table of sections. Each entry ties a section name to the
 * function that reads one of its rows, the row counts it accepts and the notice for overlong rows.
 * `ReadSection` finds the lines, checks their number and hands them over one at a time, and the
 * row functions write straight into the shared `Database`, where later sections find the values of
 * earlier ones. "Game Info" goes first because its release version decides which advertising
 * section is read.
 */
#include "foundation/database/Database.h"

#include "foundation/database/RowReaders.h"
#include "foundation/record/GameClient.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Parse.h"

namespace redoubt {
namespace {

/// How many rows the rules can run on.
struct RowCount {
    int Least = 0;
    int Most = 1000;
    // Surplus rows are dropped before the counts are checked, so `Most` has no effect on such a
    // section.
    bool FirstOnly = false;
};

constexpr RowCount kFirstRow{.Least = 1, .FirstOnly = true};
constexpr RowCount kAnyRows;
constexpr RowCount kShopRows{.Least = 3}; ///< The shop shows three offers of each.

// `ReadRow` consumes the fields in column order, and what it leaves unread is taken as a sign of a
// newer server.
struct Section {
    std::string_view Name;
    void (*ReadRow)(RowReader&, Database&);
    RowCount Rows;
    std::string_view LongRowNotice; ///< Empty where the whole row is the value.
};

// clang-format off
constexpr Section kGameInfo = {"Game Info", rows::ReadGameInfo, kFirstRow, "LoadGameInfo : Newer Version on Server"};
// Has a name of its own because `ParseDatabase` looks for this entry to swap its section.
constexpr std::string_view kAdConfig = "AD Config";

/// In the order of reading: the item tables need the level counts of "Game Play" and the curves of "Difficulty".
constexpr Section kSections[] = {
    {"Game Constants", rows::ReadConstants, kFirstRow, "LoadConstants : Newer Version on Server"},
    {"Game Play", rows::ReadGamePlay, kFirstRow, "LoadGameData : Newer Version on Server"},
    {"Experiments", rows::ReadExperiment, kAnyRows, "ExperimentData: Newer Version on Server"},
    {"Push Notification", rows::ReadPushNotification, kFirstRow, "LoadPushNotif: Newer Version on Server"},
    {kAdConfig, rows::ReadAdConfig, kFirstRow, "Video AD : Newer Version on Server"},
    {"AD System Keys", rows::ReadAdKeys, kAnyRows, "ADSystemData: Newer Version on Server"},
    {"Default Client", rows::ReadDefaultClient, kFirstRow, ""},
    {"Spin Wheel", rows::ReadSpinWheel, kAnyRows, "SpinWheelData: Newer Version on Server"},
    {"Difficulty", rows::ReadDifficulty, {.Least = DiffData::kRoleCount}, "DiffData: Newer Version on Server"},
    {"Weekly Competition", rows::ReadWeeklyCompetition, kFirstRow, "LoadWeekComp : Newer Version on Server"},
    {"Tip Of The Day", rows::ReadTip, kAnyRows, ""},
    {"Regions", rows::ReadRegion, {.Most = GameClient::kRegionSlots}, "RegionData Problem"},
    {"Money", rows::ReadMoneyOffer, kShopRows, "BuyMoneyData Problem"},
    {"Shields", rows::ReadShield, kShopRows, "BuyShieldData Problem"},
    {"Leagues", rows::ReadLeague, {.Least = 2}, "LeagueData Problem"},
    {"ATM", rows::ReadATMLevel, kAnyRows, "ATMData : Newer Version on Server"},
    {"SP Missions", rows::ReadMission, {.Most = GameClient::kMissionSlots},
     "SinglePlayerData : Newer Version on Server"},
    {"StrikeBots Data", rows::ReadStriker, {.Most = GameClient::kStrikerSlots},
     "StrikerBotData : Newer Version on Server"},
    {"Towers Data", rows::ReadTower, kAnyRows, "TowerData : Newer Version on Server"},
    {"Tower Count By Level", rows::ReadTowerCounts, kAnyRows, "TowerCntData : Newer Version on Server"},
    {"Weapons Data", rows::ReadWeapon, {.Most = GameClient::kWeaponSlots}, "WeaponData : Newer Version on Server"},
    {"Equipments", rows::ReadEquipment, {.Most = GameClient::kEquipmentSlots}, "EquiptData : Newer Version on Server"},
    {"Daily Challenge", rows::ReadChallenge, kAnyRows, "DailyChallenge : Newer Version on Server"},
};
// clang-format on

void ReadSection(std::string_view text, const Section& section, const DatabaseOptions& options, Database& db) {
    std::vector<std::string> lines = DBFindSection(text, section.Name).Rows;
    if (section.Rows.FirstOnly && lines.size() > 1) lines.resize(1);

    const int count = static_cast<int>(lines.size());
    if (count < section.Rows.Least) {
        throw ParseError(Format("Section: {0} has {1} rows and needs {2}", section.Name, count, section.Rows.Least));
    }
    if (count > section.Rows.Most) {
        throw ParseError(Format("Section: {0} has {1} rows and may have {2}", section.Name, count, section.Rows.Most));
    }

    for (int i = 0; i < count; ++i) {
        // The index counts from 0 and becomes the `UID` of table rows, so the order of lines in a
        // section carries meaning.
        RowReader row(section.Name, i, lines[i], options);
        section.ReadRow(row, db);
        if (row.HasUnreadFields() && !section.LongRowNotice.empty()) Log::Info(section.LongRowNotice);
    }
}

} // namespace

GameInfo ParseGameInfo(std::string_view text, const DatabaseOptions& options) {
    Section quiet = kGameInfo; // The full parse that follows gives the notice.
    quiet.LongRowNotice = "";
    // The row reader wants a whole `Database`, but returning it as a `GameInfo` copies only the
    // base part.
    Database db;
    ReadSection(text, quiet, options, db);
    return db;
}

Database ParseDatabase(std::string_view text, const DatabaseOptions& options) {
    Database db;
    ReadSection(text, kGameInfo, options, db);
    // An app equal to the release version counts as released: with `ReleaseVersion` 11, version 12
    // is unreleased and 11 is not. Without an app version this is false.
    const bool unreleased = options.AppVersion && *options.AppVersion > db.ReleaseVersion;
    // Taken by value because the table is constant and the name may change. Only the section
    // looked up differs; the reader, row counts and notice stay those of "AD Config".
    for (Section section : kSections) {
        if (unreleased && section.Name == kAdConfig) section.Name = "AD Config B4 Release";
        ReadSection(text, section, options, db);
    }
    return db;
}

} // namespace redoubt
