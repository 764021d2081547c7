#pragma once

#include <cstdint>
#include <string>

namespace redoubt {

class PlayedGame;

/// Uses every means of input at random for `seconds` of game time, now and then finding its way home, as it does at
/// the end. It prefers the controls that it has pressed least. Returns a line about what it reached.
/// Throws a PlayError on a fault, a negative balance, or when there is no way home.
std::string PlayLikeAMonkey(PlayedGame& game, float seconds, std::uint64_t seed);

/// From wherever the game is, with nothing but what a player can press. It finishes a tutorial that is in the way.
void FindTheWayHome(PlayedGame& game);

} // namespace redoubt
