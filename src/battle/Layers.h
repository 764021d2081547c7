#pragma once

#include "game/Layers.h"

namespace redoubt {

class World;

/// Tells the world's physics which layers collide. Call it once, before anything falls or walks.
void SetUpCollisions(World& world);

} // namespace redoubt
