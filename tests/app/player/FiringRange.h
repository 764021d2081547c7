#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "battle/base/DefendShield.h"
#include "battle/base/DefendTower.h"
#include "battle/bots/BotDefenderTerrorist.h"
#include "battle/player/FPSPlayer.h"
#include "battle/player/PlayerAssets.h"
#include "battle/player/weapons/PlayerWeapons.h"
#include "battle/player/weapons/WeaponBehavior.h"
#include "game/GameManager.h"
#include "playtest/PlayedGame.h"
#include "playtest/Thumbs.h"

namespace redoubt {

/// A real strike, moved onto a bare slab high above its level so that no scenery is in the way. The player stands at
/// its origin, and the defenders, who start blinded, in a row across the z axis with their shields toward the player.
class FiringRange : public testing::Test {
protected:
    // Weapon ids.
    static constexpr int kPistol = 0, kShieldPistol = 3, kRifle = 5, kBurstRifle = 8, kShotgun = 10, kSniper = 15;
    static constexpr int kMachineGun = 20;
    static constexpr int kDefenders = 3;
    /// Metres to the first defender, and from each to the next on the right.
    static constexpr float kDistance = 12, kSpacing = 20;

    /// Stops at the home screen, where a test may change the record.
    FiringRange();

    /// Returns when the first gun is ready.
    void Begin(int first = kRifle, int second = kPistol, int rounds = 100);
    static Vec3 At(float x, float y, float z);
    Object& AddWall(Vec3 centre, Vec3 size);
    void AimAt(Vec3 point);
    /// Pulls the trigger for that long, and returns the number of rounds that left.
    int Shoot(float seconds = 0.05f);
    void Press(std::string_view button);
    /// The seconds until the condition holds.
    float TimeUntil(const std::function<bool()>& condition);

    static PlayerAssets& Rig() { return *PlayerAssets::Me; }
    static FPSPlayer& Player() { return *Rig().FPSPlayerComponent; }
    static WeaponBehavior& Gun() { return *Rig().WeaponsComponent->CurrentWeaponBehaviorComponent; }
    static DefendTower& Tower(int index = 0) { return *GameManager::DefendTowers.at(index); }
    static BotDefenderTerrorist& Defender(int index = 0) { return *Tower(index).TerroristBot; }

    PlayedGame game;
    std::optional<Thumbs> thumbs;
};

} // namespace redoubt
