#pragma once

namespace redoubt {

class BotDefenderShowcase;
class BotDefenderTerrorist;
class BotStriker;
class Object;
class StrikeCoverManager;
struct Model;

// Each makes a child of `parent` whose origin is between the figure's feet.

/// The tower sets `MyTower`. Crouching he is 1.15 m tall; standing, his gun is at 1.45 m.
BotDefenderTerrorist& BuildDefender(Object& parent);
BotDefenderShowcase& BuildDefenderShowcase(Object& parent);
BotStriker& BuildStriker(Object& parent);

/// The manager, with a cover for each of the level's cover spots. `parent` stands where the level does.
StrikeCoverManager& BuildCovers(Object& parent, const Model& level);

} // namespace redoubt
