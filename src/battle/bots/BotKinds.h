#pragma once

#include <string>
#include <vector>

#include "battle/bots/gun/BotWeapon.h"

namespace redoubt {

/// What one kind of bot looks like and carries.
struct BotKind {
    std::string Model;
    BotWeapon::BotWeaponObject Gun;
};

/// The table of content/bots.json; a system, so that a world reads it once. Throws FileError.
struct BotKinds {
    static constexpr const char* kSkeleton = "figures/skeleton";
    static constexpr const char* kRiotShield = "figures/riot_shield";
    static constexpr const char* kDefenderRiotShield = "figures/riot_shield_red";

    explicit BotKinds(World&);

    /// By kind of tower, from the first; and by striker id.
    std::vector<BotKind> Defenders, Strikers;
};

} // namespace redoubt
