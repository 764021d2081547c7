#pragma once

namespace redoubt {

/// The towers, the bomb case, the safe and the striker bots, which last for the whole run.
void BuildBaseObjects();

/// Reads the tutorial's base and the built-in opponents from content/bases.
void LoadBuiltInBases();

} // namespace redoubt
