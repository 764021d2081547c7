#pragma once

namespace redoubt {

class PlayedGame;

/// The heaviest strike that a record allows: a defender in every slot, a full squad, and smoke in the air throughout.
namespace heavy_strike {

inline constexpr int kRegions = 5;

/// From the home screen, until the region is loaded and manned. Regions count from 1.
void Load(PlayedGame& game, int region);
/// The autopilot fights for that long. The player and the squad are healed all the while, so that the load stays.
void Fight(PlayedGame& game, float seconds);
/// Ends the strike, and returns to the home screen by way of the result.
void GoHome(PlayedGame& game);

} // namespace heavy_strike
} // namespace redoubt
