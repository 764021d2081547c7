#pragma once

#include "game/GameManager.h"

namespace redoubt {

/// What a mission's base carries in place of a player's id.
inline constexpr const char* kMissionClientId = "SinglePlayer";

inline bool OpponentIsMission() {
    return GameManager::Opponent.client_id == kMissionClientId;
}

inline bool OpponentIsTutorial() {
    return GameManager::Opponent.client_id == "Tutorial";
}

} // namespace redoubt
