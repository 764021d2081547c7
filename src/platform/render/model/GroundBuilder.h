#pragma once

#include "platform/render/model/Level.h"
#include "platform/render/model/Paint.h"

namespace redoubt {

/// Adds the ground, its patches, the land or sea round it and its collider to a level whose `GroundSize` is set.
void BuildGround(Level& level, const JsonField& ground, const ColorScope& colors);

} // namespace redoubt
