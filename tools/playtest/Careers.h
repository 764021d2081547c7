#pragma once

namespace redoubt {

class PlayedGame;
class Random;

/// Gives the player a record that weeks of play might have led to, and starts the game again on it. Each item is
/// missing, at some level, one below the top or at the top.
void BecomeAVeteran(PlayedGame& game, Random& random);

/// Registers another player with a copy of the record and no shield, who then raids this one.
void MeetARival(Random& random);

} // namespace redoubt
