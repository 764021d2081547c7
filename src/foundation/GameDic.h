#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/language/AppStore.h"
#include "foundation/language/Dic.h"
#include "foundation/language/GameLang.h"

namespace redoubt {

struct Settings;

/// What the choice of language takes from the device.
struct LanguageChoice {
    std::string SystemLang = {};           ///< The preference "system_lang".
    std::string OverrideLang = {};         ///< The preference "override_lang".
    std::filesystem::path DataFolder = {}; ///< Holds the local dictionary file. Empty: keep the built-in lists.
    DebugMODE DebugMode = DebugMODE::NoDebug;
};

/// The build's stores and languages, and the look-ups of every text that the game shows.
class GameDic {
public:
    explicit GameDic(const Settings& settings);
    ~GameDic();
    GameDic(const GameDic&) = delete;
    GameDic& operator=(const GameDic&) = delete;

    EnumStores EnumStoreSet;
    std::vector<AppStore> Stores;
    std::vector<GameLang> Langs;

    /// Null before `Init`, and again once that `GameDic` has gone.
    static inline const AppStore* Store = nullptr;
    static inline const GameLang* Lang = nullptr;

    /// Chooses `Store` and `Lang` and loads the dictionary. It comes before the database, which is translated as it
    /// loads.
    void Init(const LanguageChoice& choice = {});
    bool DicAvailable(EnumLangs canLang) const;
    /// True for a name among the `ShowOnlyObjects` of other stores only.
    bool IsForOtherStores(std::string_view objectName) const;

    // These three answer "" while there is no language, and the name they looked for when it has no text.
    static std::string tr(Dic dicEnum);
    static std::string db(std::string_view str);
    static std::string missionScript(std::string_view script);

    /// A layout's own text, written in English: the `StTexts` entry "%" + english + "%", or else the text itself.
    static std::string st(std::string_view english);

    static bool IsRightToLeft();

private:
    EnumLangs ChooseLanguage(const AppStore& store, const LanguageChoice& choice) const;
};

} // namespace redoubt
