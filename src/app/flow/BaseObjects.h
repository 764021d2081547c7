#pragma once

namespace redoubt {

class World;

/// The towers, the bomb case, the safe and the striker bots, which last for the whole run.
void BuildBaseObjects(World& world);

/// Reads the tutorial's base and the built-in opponents from content/bases.
void LoadBuiltInBases();

} // namespace redoubt
