#pragma once

#include "foundation/EnumNames.h"

namespace redoubt {

/// The advertising networks that the database can name.
enum class ADSystem { None, Tapsell, Tapligh, Deema, Rayka, AdMob, VantraAds, ChartBoost, ADColony };

inline constexpr EnumNames<ADSystem, 9> kADSystemNames{
    {"None", "Tapsell", "Tapligh", "Deema", "Rayka", "AdMob", "VantraAds", "ChartBoost", "ADColony"}};

constexpr std::string_view NameOf(ADSystem network) {
    return kADSystemNames.NameOf(network);
}

} // namespace redoubt
