/*
 * Builds one `Settings` value from settings.json and the dictionary files that it names.
 * `LoadSettings` takes the top-level fields and passes each store and language entry to its own
 * reader; a language entry then leads to a second JSON file in the same content folder. Enum
 * fields are written as names and go through `ReadEnum`, while optional lists come back empty when
 * they are absent. Problems are reported through the `JsonField` at fault, so a reader needs no
 * file or field name of its own.
 */
#include "foundation/Settings.h"

#include <cstdlib>

#include "platform/core/Format.h"
#include "platform/core/JsonField.h"

namespace redoubt {
namespace {

// Names are matched to enumerators by position, so a new mode needs its name in the same place
// here and a larger count.
constexpr EnumNames<DebugMODE, 3> kDebugModeNames{{"NoDebug", "DefaultDebug", "ExtendedDebug"}};
constexpr EnumNames<MarketRegion, 2> kRegionNames{{"World", "Iran"}};
constexpr EnumNames<GameLang::Alignment, 2> kAlignmentNames{{"LeftToRight", "RightToLeft"}};

template <class Enum, size_t Count>
Enum ReadEnum(const JsonField& field, const EnumNames<Enum, Count>& names) {
    const std::optional<Enum> value = names.Find(field.As<std::string>());
    // The first name serves as the sample: an unknown debug mode is told that it must be a name
    // such as "NoDebug". The dereference below relies on `Fail` not returning.
    if (!value) field.Fail(Format("must be a name such as \"{0}\"", names.Names.front()));
    return *value;
}

std::vector<std::string> ReadNames(const JsonField& entry, std::string_view list) {
    std::vector<std::string> names;
    if (!entry.Has(list)) return names;
    for (const JsonField& name : entry[list].Items()) names.push_back(name.As<std::string>());
    return names;
}

AppStore ReadStore(const JsonField& store) {
    return {.EnumStore = ReadEnum(store["EnumStore"], kStoreNames),
            .DefaultEnumLang = ReadEnum(store["DefaultEnumLang"], kLangNames),
            .Region = ReadEnum(store["Region"], kRegionNames),
            .ProjectName = store["ProjectName"].As<std::string>(),
            .PortNo = store["PortNo"].As<std::string>(),
            .IpAddress = store["IpAddress"].As<std::string>(),
            .Website = store["Website"].As<std::string>(),
            .PrivacyPolicyURL = store["PrivacyPolicyURL"].As<std::string>(),
            .ShowOnlyObjects = ReadNames(store, "ShowOnlyObjects")};
}

std::vector<GameLang::LangText> ReadTexts(const JsonField& file, std::string_view list) {
    std::vector<GameLang::LangText> texts;
    if (!file.Has(list)) return texts;
    for (const auto& [name, value] : file[list].Members()) texts.push_back({name, value.As<std::string>()});
    return texts;
}

GameLang ReadLanguage(const JsonField& entry, const Path& contentFolder) {
    GameLang language;
    language.EnumLang = ReadEnum(entry["EnumLang"], kLangNames);
    language.LangAlign = ReadEnum(entry["LangAlign"], kAlignmentNames);

    const JsonField file = JsonField::Load(contentFolder / entry["Texts"].As<std::string>());
    // An absent list is read as an empty one, so without this check a misspelt list name would
    // pass unnoticed.
    file.AllowOnly({"StTexts", "DyTexts", "DBTexts", "MissionScripts", "SpNames"});
    language.StTexts = ReadTexts(file, "StTexts");
    language.DyTexts = ReadTexts(file, "DyTexts");
    language.DBTexts = ReadTexts(file, "DBTexts");
    language.MissionScripts = ReadTexts(file, "MissionScripts");
    language.SpNames = ReadTexts(file, "SpNames");
    // Fonts stand in the settings entry, not in the dictionary file. Each member's name is the
    // source font and its value the replacement.
    for (const auto& [source, replacement] : ReadTexts(entry, "Fonts")) language.Fonts.push_back({source, replacement});
    // Takes no arguments, so it has only what the language holds by now to work from; keep it
    // after the lists are filled.
    language.DicFile = language.SerialieDicFile();
    return language;
}

// A variable that is set but empty counts as not set. When it does hold a value, the file's
// password is not examined, so that one may then be empty.
std::string ReadPassword(const JsonField& field) {
    if (const char* given = std::getenv("REDOUBT_CIPHER_PASSWORD"); given && *given) return given;
    std::string password = field.As<std::string>();
    if (password.empty()) field.Fail("must not be empty");
    return password;
}

} // namespace

// Loading does not look up the chosen store, so a missing entry for `EnumStoreSet` first shows
// when this is called.
const AppStore& Settings::Store() const {
    return FindStore(Stores, EnumStoreSet);
}

Settings LoadSettings(const std::filesystem::path& contentFolder) {
    const JsonField file = JsonField::Load(contentFolder / "settings.json");
    file.AllowOnly({"Version", "DebugMode", "CipherPassword", "EnumStoreSet", "Stores", "Langs"});

    Settings settings;
    settings.Version = file["Version"].As<int>();
    settings.DebugMode = ReadEnum(file["DebugMode"], kDebugModeNames);
    settings.CipherPassword = ReadPassword(file["CipherPassword"]);
    settings.EnumStoreSet = ReadEnum(file["EnumStoreSet"], kStoreNames);
    for (const JsonField& store : file["Stores"].Items()) settings.Stores.push_back(ReadStore(store));
    for (const JsonField& entry : file["Langs"].Items()) settings.Langs.push_back(ReadLanguage(entry, contentFolder));
    return settings;
}

} // namespace redoubt
