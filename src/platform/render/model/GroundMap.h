#pragma once

#include "platform/render/model/Level.h"

namespace redoubt {

/// Paints `Lighting::GroundMap` over the level's shadow bounds, from the colliders and lamps of its root.
TexturePtr PaintGroundMap(const Level& level);

} // namespace redoubt
