#pragma once

#include "platform/scene/Layer.h"

namespace redoubt {

/// The game's object layers, for `Object::SetLayer` and `MaskOf`. `GameManager` holds the masks that casts use.
struct Layers {
    enum : int {
        Default = 0,
        WorldCollision,       ///< Ground, walls and props.
        Player,               ///< The player's colliders.
        ShowcaseObjects,      ///< Filmed only for a popup.
        NeuteralObjects,      ///< Dead bodies and dropped shields.
        DefendTeamBuildTime,  ///< What a tap selects while the layout is edited.
        DefendTeamAttackTime, ///< Defenders, their shields and the pickups.
        StrikeTeamBuildTime,  ///< The figures in the hangar.
        StrikeTeamAttackTime, ///< The striker bots.
        Bullet,               ///< Thrown grenades and spent shells.
        Barrier,              ///< Stops people and thrown things, but neither sight nor shots.
        ViewModel,            ///< The gun in the player's hands, which a camera of its own draws over the world.
        ShellRemoval = 15,    ///< Spent shells vanish on it.
    };
};

} // namespace redoubt
