#pragma once

#include <cstdint>

namespace redoubt {

class PlayedGame;

/// Taps, drags, types and presses the back key at random for `seconds` of game time, and then finds its way home.
/// Throws a PlayError on a fault, a negative balance, or when there is no way home.
void PlayLikeAMonkey(PlayedGame& game, float seconds, std::uint64_t seed);

/// From wherever the game is, with nothing but what a player can press.
void FindTheWayHome(PlayedGame& game);

} // namespace redoubt
