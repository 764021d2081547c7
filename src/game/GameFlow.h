#pragma once

#include "foundation/record/GameClient.h"
#include "game/GameModes.h"

#include <array>

namespace redoubt {

/// Where the base's objects stand on the level right now.
struct BaseLayout {
    struct Tower {
        GridPosition Position;
        float Yaw = 0.0f; ///< Degrees about the vertical axis, 0 to 360.
    };

    std::array<Tower, GameClient::kTowerSlots> Towers;
    GridPosition BombCase;
    GridPosition Safe;
};

/// The game manager's steps that reach into the battle world and the screens. The application implements them; the
/// layers between call them through `GameManager`.
class GameFlow {
public:
    virtual ~GameFlow() = default;

    /// Sets up language, advertising and the player rig, and switches the main objects off until the database is in.
    virtual void Init() = 0;
    virtual void EnableMainGameObjects() = 0;
    /// Fills the top bar, starts the outside services and loads the home base.
    virtual void MainClientLoadFinished() = 0;
    virtual void LoadMainBase(MAINBASE_MODE mode) = 0;
    virtual void LoadOpponentBase() = 0;
    virtual BaseLayout CurrentLayout() const = 0;
    /// From the moment an opponent's base starts to load until the home base is back.
    virtual bool IsAwayOnStrike() const = 0;
};

} // namespace redoubt
