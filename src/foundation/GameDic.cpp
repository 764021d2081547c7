/*
 * Picks one store and one dictionary for the build and answers text look-ups from them. `Init`
 * sets the static `Store` and `Lang`, which point into the vectors of that `GameDic`, and the
 * static look-ups then share them. Each look-up hands its own list to `LookUp`, which settles the
 * fallback.
 */
#include "foundation/GameDic.h"

#include <algorithm>

#include "foundation/Settings.h"
#include "platform/core/Format.h"
#include "platform/core/Parse.h"

namespace redoubt {
namespace {

std::string LookUp(const std::vector<GameLang::LangText>& texts, std::string_view name, std::string_view fallback) {
    const GameLang::LangText* entry = GameLang::Find(texts, name);
    // Only a missing entry is noted, once for each text if `Untranslated` is a set; an entry with
    // an empty value falls back silently.
    if (!entry && GameDic::Lang->EnumLang != EnumLangs::en && !fallback.empty()) {
        GameDic::Lang->Untranslated.emplace(fallback);
    }
    return entry && !entry->Value.empty() ? entry->Shown() : std::string(fallback);
}

} // namespace

GameDic::GameDic(const Settings& settings)
    : EnumStoreSet(settings.EnumStoreSet), Stores(settings.Stores), Langs(settings.Langs) {}

GameDic::~GameDic() {
    // Only the object that owns the current `Store` clears the pointers, so destroying another
    // `GameDic` leaves them in place.
    if (std::ranges::none_of(Stores, [](const AppStore& store) { return &store == Store; })) return;
    Store = nullptr;
    Lang = nullptr;
}

void GameDic::Init(const LanguageChoice& choice) {
    const AppStore& store = FindStore(Stores, EnumStoreSet);
    const EnumLangs chosen = ChooseLanguage(store, choice);
    const auto language = std::ranges::find(Langs, chosen, &GameLang::EnumLang);
    if (language == Langs.end()) throw ParseError(Format("The build has no dictionary \"{0}\"", NameOf(chosen)));

    // The pointers are set only after loading, so an exception here leaves the former choice
    // intact. From then on `Stores` and `Langs` must not be resized, or the pointers would dangle.
    language->Init(choice.DataFolder, choice.DebugMode);
    Store = &store;
    Lang = &*language;
}

EnumLangs GameDic::ChooseLanguage(const AppStore& store, const LanguageChoice& choice) const {
    // An override replaces the system language even if its name is unknown; there is then no wish
    // at all.
    const std::optional<EnumLangs> wish =
        kLangNames.Find(choice.OverrideLang.empty() ? choice.SystemLang : choice.OverrideLang);
    // Only `World` stores follow the wish; other regions use the store's default.
    if (store.Region == MarketRegion::World && wish && DicAvailable(*wish)) return *wish;
    // A build that lacks its store's language is still playable in English.
    return DicAvailable(store.DefaultEnumLang) ? store.DefaultEnumLang : EnumLangs::en;
}

bool GameDic::DicAvailable(EnumLangs canLang) const {
    return std::ranges::find(Langs, canLang, &GameLang::EnumLang) != Langs.end();
}

bool GameDic::IsForOtherStores(std::string_view objectName) const {
    const auto lists = [&](const AppStore& store) { return std::ranges::count(store.ShowOnlyObjects, objectName) > 0; };
    return std::ranges::any_of(Stores, lists) && !lists(FindStore(Stores, EnumStoreSet));
}

std::string GameDic::tr(Dic dicEnum) {
    const std::string name = Format("%{0}%", NameOf(dicEnum));
    return Lang ? LookUp(Lang->DyTexts, name, name) : "";
}

std::string GameDic::db(std::string_view str) {
    return Lang ? LookUp(Lang->DBTexts, str, str) : "";
}

std::string GameDic::missionScript(std::string_view script) {
    return Lang ? LookUp(Lang->MissionScripts, script, script) : "";
}

std::string GameDic::st(std::string_view english) {
    return Lang ? LookUp(Lang->StTexts, Format("%{0}%", english), english) : std::string(english);
}

bool GameDic::IsRightToLeft() {
    return Lang && Lang->LangAlign == GameLang::Alignment::RightToLeft;
}

} // namespace redoubt
