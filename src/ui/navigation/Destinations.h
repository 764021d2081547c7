/*
 * Names the places the interface can go to, in three enumerations for sections, panels within them
 * and popups. Beside each stands a table of its names as text, which has to be kept in step with
 * it by hand.
 */
#pragma once

#include "foundation/EnumNames.h"

namespace redoubt {

// clang-format off
/// The main screen of the moment: exactly one at a time.
enum class SECTION {
    // None comes first, so a zero-initialised SECTION is no section.
    None, SplashScreen, Home, Regions, EditLayout, Defenders, HeadQuarter, ATM, Equipments, Pistol, Rifle, ShotGun,
    Sniper, MachineGun, Equipts, AttackInit, AttackSearch, OppBase, LoadOpponentBase, LoadMainBase, Ranking,
    Setting, DefendLogs, AttackLogs, Messages, StrikeBegin, Strike, StrikeEnd};
// The names follow the order of the enumerators: Home has the value 2 and "Home" stands at index
// 2. A new section needs its name at the same place and the count of 28 raised.
inline constexpr EnumNames<SECTION, 28> kSectionNames{{
    "None", "SplashScreen", "Home", "Regions", "EditLayout", "Defenders", "HeadQuarter", "ATM", "Equipments",
    "Pistol", "Rifle", "ShotGun", "Sniper", "MachineGun", "Equipts", "AttackInit", "AttackSearch", "OppBase",
    "LoadOpponentBase", "LoadMainBase", "Ranking", "Setting", "DefendLogs", "AttackLogs", "Messages", "StrikeBegin",
    "Strike", "StrikeEnd"}};

/// A panel within a section: at most one at a time.
enum class SUBSECTION {
    // None is the state in which a section has no panel open.
    None, TowerProperties, PlayerEquipments, BotEquipments, SinglePlayer};
inline constexpr EnumNames<SUBSECTION, 5> kSubSectionNames{{
    "None", "TowerProperties", "PlayerEquipments", "BotEquipments", "SinglePlayer"}};

/// A dialog over everything. Popups stack.
enum class POPUP {
    // There is no None here: the value 0 is Exit, a real popup, so zero cannot stand for "no
    // popup".
    Exit, Guards, BuyGold, SureToSpendGold, TowerInfo, TowerUpgrade, StrikerBotInfo, StrikerBotUpgrade, ATMUpgrade,
    WeaponUpgrade, EquiptUpgrade, SelectSlot, SelectEquiptSlot, SureToAttack, ChangeName, DefendLogPopup,
    DailyRewardPopup, BuyAmmo, GooglePlayProblem, InviteCode, FillEnergy, WeeklyCompetetion, GiftCode,
    DailyChallengePopup, DailyChallengeFinishedPopup, GiftCodePopup, WeekCompInfo, SaveRestore, ShopGooglePlay,
    SpinWheel, PrivacyPolicy};
// The spelling matches the enumerators letter for letter, as in "WeeklyCompetetion"; change both
// together.
inline constexpr EnumNames<POPUP, 31> kPopupNames{{
    "Exit", "Guards", "BuyGold", "SureToSpendGold", "TowerInfo", "TowerUpgrade", "StrikerBotInfo",
    "StrikerBotUpgrade", "ATMUpgrade", "WeaponUpgrade", "EquiptUpgrade", "SelectSlot", "SelectEquiptSlot",
    "SureToAttack", "ChangeName", "DefendLogPopup", "DailyRewardPopup", "BuyAmmo", "GooglePlayProblem",
    "InviteCode", "FillEnergy", "WeeklyCompetetion", "GiftCode", "DailyChallengePopup",
    "DailyChallengeFinishedPopup", "GiftCodePopup", "WeekCompInfo", "SaveRestore", "ShopGooglePlay", "SpinWheel",
    "PrivacyPolicy"}};
// clang-format on

} // namespace redoubt
