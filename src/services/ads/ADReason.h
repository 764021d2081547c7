#pragma once

#include <string_view>

namespace redoubt {

/// Why an advertisement is shown, and so what it pays.
enum class ADReason { None, Gold, Money, Energy, WeaponAmmo, EquipmentAmmo, SpinWheel, Interstitial };

/// The names are part of analytics tags, so they never change.
constexpr std::string_view NameOf(ADReason reason) {
    switch (reason) {
    case ADReason::None: break;
    case ADReason::Gold: return "Gold";
    case ADReason::Money: return "Money";
    case ADReason::Energy: return "Energy";
    case ADReason::WeaponAmmo: return "WeaponAmmo";
    case ADReason::EquipmentAmmo: return "EquipmentAmmo";
    case ADReason::SpinWheel: return "SpinWheel";
    case ADReason::Interstitial: return "Interstitial";
    }
    return "None";
}

} // namespace redoubt
