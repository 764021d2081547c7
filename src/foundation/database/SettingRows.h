#pragma once

#include <string>

#include "foundation/database/ADSystem.h"
#include "foundation/database/Table.h"

// The rows of the database's settings sections.
namespace redoubt {

/// A switch with three free values, for trying a change on live players.
struct ExperimentData {
    enum class VALUES { Enabled, Value1, Value2, Value3 };

    std::string Name;
    std::string Enabled;
    std::string Value1;
    std::string Value2;
    std::string Value3;
};

/// One advertising network's application key and ad-unit ids.
struct ADSystemData {
    ADSystem AdSystem = ADSystem::None;
    std::string Key;
    std::string RewardVideo;
    std::string Skippable;
    std::string Banner;
    std::string Interstitial;
};

/// The prizes on the wheel of fortune.
struct SpinWheelData {
    static constexpr int SWSections = 12;

    int MinLeague = 0;    ///< Despite its name, the highest league that spins this wheel.
    Table<int> WheelKind; ///< By sector: -2 gold, -1 money, 0 armour percent, k > 0 charges of equipment k.
    Table<int> WheelReward;
};

/// A difficulty curve: A + B * x^P, kept between its bounds.
struct DiffData {
    /// A curve's row fixes what it shapes: `Diffs[DiffData::kVideoGold]`.
    enum Role {
        kVideoGold, ///< Over the league index, as the next one is.
        kVideoMoney,
        kBuiltInOpponentMoney, ///< Over the player's trophies. The rest are factors over an item's level.
        kWeaponCost,
        kWeaponAttack,
        kWeaponSpeed,
        kStrikerAttack,
        kStrikerHealth,
        kStrikerAccuracy,
        kStrikerTherapy,
        kTowerAttack,
        kTowerHealth,
        kTowerAccuracy,
        kTowerCost,
        kTowerDuration,
        kRoleCount
    };

    std::string Description;
    float ClampMin = 0;
    float ClampMax = 0;
    float A = 0;
    float B = 0;
    float P = 0;

    /// `ClampMin` where the power has no value, as for the root of a negative input.
    float Evaluate(float input) const;
};

} // namespace redoubt
