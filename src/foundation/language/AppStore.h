#pragma once

#include <span>
#include <string>
#include <vector>

#include "foundation/EnumNames.h"

namespace redoubt {

enum class EnumLangs { fa, ar, en, fr, it, es, gr, jp, ch, ru };
enum class EnumStores { CafeBazaar, GooglePlay, AppleStore, Myket };

/// `Iran` fixes the language and has its own ad networks; `World` asks for consent to the use of data.
enum class MarketRegion { World, Iran };

inline constexpr EnumNames<EnumLangs, 10> kLangNames{{"fa", "ar", "en", "fr", "it", "es", "gr", "jp", "ch", "ru"}};
inline constexpr EnumNames<EnumStores, 4> kStoreNames{{"CafeBazaar", "GooglePlay", "AppleStore", "Myket"}};

constexpr std::string_view NameOf(EnumLangs language) {
    return kLangNames.NameOf(language);
}

constexpr std::string_view NameOf(EnumStores store) {
    return kStoreNames.NameOf(store);
}

/// What differs between the builds for two stores.
struct AppStore {
    EnumStores EnumStore = EnumStores::GooglePlay;
    EnumLangs DefaultEnumLang = EnumLangs::en;
    MarketRegion Region = MarketRegion::World;
    std::string ProjectName; ///< In the path of every request.
    std::string PortNo;      ///< In the query of every request; not the port that it connects to.
    std::string IpAddress;   ///< The game server's host until the look-up page names another.
    std::string Website;     ///< The host of the look-up page.
    std::string PrivacyPolicyURL;
    std::vector<std::string> ShowOnlyObjects = {}; ///< The names of widgets that only the stores listing them show.
};

/// The last configuration for that store. Throws `ParseError` when there is none.
const AppStore& FindStore(std::span<const AppStore> stores, EnumStores store);

} // namespace redoubt
