#pragma once

#include <string>

#include "foundation/database/Table.h"

// The rows of everything that has levels. `UID` is the row's index and display texts are already translated. A list is
// indexed by level; its cost or duration (seconds) at a level is that of reaching the level.
namespace redoubt {

/// Up to `MachGuns` a weapon's category, up to `Drones` an equipment's; the last two are the armoury's pages.
enum class WeaponCat {
    None,
    Pistols,
    Rifles,
    Shotguns,
    Snipers,
    MachGuns,
    OthEquipt,
    Frags,
    Drones,
    Weapons = 1000,
    Equipments = 1001
};

/// A tower kind and its defender. Kind k is row k - 1.
struct TowerData {
    int UID = 0;
    std::string Name;
    int UnlockLevel = 0; ///< Both the id of the region that frees the kind and the player level that the shop asks.
    float ROF = 0;
    Table<float> Attacks;
    Table<float> Healths; ///< Hundredths of a hit point.
    Table<float> Accuracys;
    Table<int> UpCosts;
    Table<int> UpDurs;
};

/// A striker bot with its three upgrade tracks: rank (R), weapon (W) and kevlar (K).
struct StrikerBotData {
    int UID = 0;
    std::string BotName;
    int UnlockLevel = 0;
    float ROF = 0;
    Table<int> UpgradePlayerLevel;
    Table<int> WeaponID; ///< By weapon level: the number in "weapon ({0})".
    Table<float> AttackR, AttackW, AttackK;
    Table<float> HealthR, HealthW, HealthK;
    Table<float> AccuracyR, AccuracyW, AccuracyK;
    Table<int> TherapyR, TherapyW, TherapyK; ///< Seconds to heal fully.
    Table<int> UpCostR, UpCostW, UpCostK;
    Table<int> UpDurR, UpDurW, UpDurK;
};

/// A gun. Level 0 is not yet bought.
struct WeaponData {
    int UID = 0;
    WeaponCat Category = WeaponCat::None;
    std::string Name;
    int SpriteNo = 0; ///< The number in "weapon ({0})".
    int UnlockLevel = 0;
    int MinAmmoPerBuy = 0;    ///< Rounds in a pack.
    int AmmoCost = 0;         ///< Per pack.
    bool BuyWithGold = false; ///< Holds for purchase, upgrades and ammunition alike.
    Table<float> AttackPower;
    Table<float> Speed; ///< Seconds per shot.
    Table<int> Magazine;
    Table<int> UpgradeCost;
    Table<int> UpgradeDuration;
};

/// A piece of equipment, priced in gold.
struct EquiptData {
    /// A piece's row fixes what it does: `Equipments[EquiptData::kArmour]`.
    enum Piece { kArmour, kFrag, kSmoke, kFlash, kHealingKit, kDrone, kPieceCount };

    int UID = 0;
    std::string Name;
    int SpriteNo = 0; ///< The number in "equipt ({0})".
    int UnlockLevel = 0;
    int MinCountPerBuy = 0;                      ///< Charges in a pack.
    int AmmoCost = 0;                            ///< Per pack; for the armour, of a full charge.
    std::string Prop1Name, Prop2Name, Prop3Name; ///< Empty where the piece lacks the property.
    Table<int> UnlockLevels;
    Table<float> Prop1, Prop2, Prop3;
    Table<int> UpgradeCost;
    Table<int> UpgradeDuration;
};

} // namespace redoubt
