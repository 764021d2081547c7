// Installing the database, and looking things up in it. The formulas are in CommonDBRules.cpp.

#include "foundation/CommonDB.h"

#include "foundation/GameDic.h"
#include "foundation/TarnelDebug.h"
#include "platform/core/Format.h"
#include "platform/core/Parse.h"

namespace redoubt {
namespace {

constexpr EnumNames<ExperimentData::VALUES, 4> kColumnNames{{"Enabled", "Value1", "Value2", "Value3"}};

// An empty result stands for an unknown experiment as well as for an empty column; Experiment
// treats the two alike.
std::string ExperimentText(std::string_view name, ExperimentData::VALUES column) {
    const auto row = std::ranges::find(CommonDB::Experiments, name, &ExperimentData::Name);
    if (row == CommonDB::Experiments.end()) return "";
    switch (column) {
    case ExperimentData::VALUES::Enabled: return row->Enabled;
    case ExperimentData::VALUES::Value1: return row->Value1;
    case ExperimentData::VALUES::Value2: return row->Value2;
    case ExperimentData::VALUES::Value3: return row->Value3;
    }
    return "";
}

template <class T>
std::optional<T> Convert(const std::string& text) {
    if constexpr (std::is_same_v<T, int>) return TryParseInt(text);
    if constexpr (std::is_same_v<T, float>) return TryParseFloat(text);
    if constexpr (std::is_same_v<T, bool>) return TryParseBool(text);
    if constexpr (std::is_same_v<T, std::string>) return text;
}

template <class Row>
const Row* RowInSlot(const Table<Row>& table, std::int64_t slot) {
    // Slots count from 1, so slot 3 is row 2, and slot 0 becomes -1, which no row has. The 64-bit
    // slot lets even the lowest int be lowered by one without overflow.
    return table.Has(slot - 1) ? &table[slot - 1] : nullptr;
}

} // namespace

// The public names in the class are references to this object's members. It is therefore replaced
// by assignment, in place, and they show the new values without being bound again.
Database CommonDB::installed_;

bool CommonDB::LoadInfo(std::string_view strDatabaseInfo, int appVersion) {
    const DatabaseOptions options{appVersion, GameDic::db};
    // The game information is parsed by itself first, so an app that is too old never gets to the
    // tables. With a MinVersion of 12, version 11 stops here and version 12 goes on.
    GameInfo info = ParseGameInfo(strDatabaseInfo, options);
    if (appVersion < info.MinVersion) {
        // Assigns only the GameInfo part; the tables installed before stay as they are.
        static_cast<GameInfo&>(installed_) = std::move(info);
        return false;
    }
    // Parsing is complete before Install is entered, so a text that fails to parse replaces
    // nothing.
    Install(ParseDatabase(strDatabaseInfo, options));
    return true;
}

void CommonDB::Install(Database database) {
    installed_ = std::move(database);
}

void CommonDB::Reset() {
    installed_ = Database();
    // These are not part of the database, so assigning a new one would leave them standing.
    WeekCompFinishTime = WeekCompCondition = WeekCompUID = 0;
}

std::filesystem::path CommonDB::LocalPath(const std::filesystem::path& dataFolder) {
    return dataFolder / "commondb.dat";
}

std::filesystem::path CommonDB::LocalDicPath(const std::filesystem::path& dataFolder, std::string_view language) {
    return dataFolder / Format("Dic{0}.txt", language);
}

const TowerData& CommonDB::Tower(ClientTowerID kind) {
    // The kinds count from 1 and the rows from 0.
    return Towers[static_cast<std::int64_t>(kind) - 1];
}

const RegionData& CommonDB::Region(int regionId) {
    return Regions[std::int64_t{regionId} - 1];
}

const WeaponData* CommonDB::WeaponInSlot(int slot) {
    return RowInSlot(Weapons, slot);
}

const EquiptData* CommonDB::EquipmentInSlot(int slot) {
    return RowInSlot(Equipments, slot);
}

template <class T>
T CommonDB::Experiment(std::string_view experimentName, ExperimentData::VALUES value, T defVal) {
    const std::string text = ExperimentText(experimentName, value);
    // A string always converts, so the check for empty text is what sends a missing string to
    // defVal. A column holding 12 gives the int 12; one holding abc is logged and gives defVal.
    if (const std::optional<T> converted = Convert<T>(text); converted && !text.empty()) return *converted;

    const char* problem = text.empty() ? "Unknown Experiment Value: {0} {1}, defValue Used Instead"
                                       : "Unable To Parse Value: {0} {1}, defValue Used Instead";
    TarnelDebug::Log(Format(problem, experimentName, kColumnNames.NameOf(value)));
    return defVal;
}

// The template's body is in this source file, so other files can link only to the types listed
// here. A further type needs a line here and a branch in Convert.
template int CommonDB::Experiment(std::string_view, ExperimentData::VALUES, int);
template float CommonDB::Experiment(std::string_view, ExperimentData::VALUES, float);
template bool CommonDB::Experiment(std::string_view, ExperimentData::VALUES, bool);
template std::string CommonDB::Experiment(std::string_view, ExperimentData::VALUES, std::string);

bool CommonDB::ExperimentEnabled(std::string_view experimentName) {
    // An experiment that is not in the table counts as switched off, and the lookup is logged.
    return Experiment(experimentName, ExperimentData::VALUES::Enabled, false);
}

} // namespace redoubt
