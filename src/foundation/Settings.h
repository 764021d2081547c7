#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/TarnelDebug.h"
#include "foundation/language/AppStore.h"
#include "foundation/language/GameLang.h"

namespace redoubt {

/// What a build is made with: content/settings.json and the dictionaries that it names. Game and server share it.
struct Settings {
    int Version = 0; ///< The app's own, which the database's versions are compared with.
    DebugMODE DebugMode = DebugMODE::NoDebug;
    std::string CipherPassword; ///< The environment variable REDOUBT_CIPHER_PASSWORD overrides the file's.
    EnumStores EnumStoreSet = EnumStores::GooglePlay;
    std::vector<AppStore> Stores;
    std::vector<GameLang> Langs; ///< With their built-in dictionaries read.

    /// The configuration for `EnumStoreSet`. Throws `ParseError` when there is none.
    const AppStore& Store() const;
};

/// Throws an error that names the file and the field.
Settings LoadSettings(const std::filesystem::path& contentFolder);

} // namespace redoubt
