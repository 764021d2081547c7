#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "battle/base/DefendShield.h"
#include "battle/base/DefendTower.h"
#include "battle/bots/BotDefenderTerrorist.h"
#include "battle/bots/BotStriker.h"
#include "battle/bots/cover/StrikeCoverManager.h"
#include "battle/bots/gun/BotWeapon.h"
#include "battle/player/FPSPlayer.h"
#include "battle/player/PlayerAssets.h"
#include "game/GameManager.h"
#include "platform/Engine.h"
#include "platform/animation/StateMachine.h"
#include "platform/physics/Physics.h"
#include "platform/render/model/Model.h"
#include "support/ShippedContent.h"

namespace redoubt {

class Widget;

/// A flat yard with the real player, towers, strikers and covers. A test lays it out, and then calls Begin.
/// The player stands at the origin with no armour and more health than any test uses up.
class Arena {
public:
    static constexpr float kPlayerHealth = 10'000;

    explicit Arena(std::uint64_t seed = 1);

    Object& AddWall(Vec3 foot, Vec3 size);
    /// A waist-high wall with a cover south of it, at `place`.
    void AddCover(Vec3 place);
    /// It faces south.
    BotDefenderTerrorist& AddDefender(Vec3 place, ClientTowerID kind = ClientTowerID::Rifle);
    /// Starts a strike with these strikers; it may be called again for the next strike.
    void Begin(std::array<int, 3> team = {-1, -1, -1}, Vec3 start = Vec3(0));

    /// Runs until `done` holds, and says whether it did in time.
    bool RunUntil(float seconds, const std::function<bool()>& done);
    /// A bullet from the player.
    void Shoot(Character& target, float damage);

    FPSPlayer& Player() const { return *PlayerAssets::Me->FPSPlayerComponent; }
    float PlayersWounds() const { return kPlayerHealth - Player().HitPoints; }
    BotStriker& Striker(int place = 0) const { return *GameManager::StrikerBots[place]; }
    StrikerCover& Cover(int index) const { return *StrikeCoverManager::Me->AllCovers[index]; }

    ShippedContent Content;
    Engine Game;
    World& Scene = Game.GetWorld();
    /// For covers that AddCover does not make.
    Model Level;

private:
    Widget* overlays_ = nullptr;
    int towers_ = 0;
};

} // namespace redoubt
