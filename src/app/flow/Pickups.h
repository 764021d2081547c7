#pragma once

namespace redoubt {

class Object;

/// Makes the game manager's four pickups, switched off.
void BuildPickups(Object& parent);
/// Puts each pickup that the opponent's base allows on a free bonus point of its own, by chance. The
/// towers must be in their places.
void PlacePickups();
void HidePickups();

} // namespace redoubt
