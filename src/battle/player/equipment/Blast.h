#pragma once

#include "platform/core/Math.h"

namespace redoubt {

class World;

/// What is seen and heard of a grenade. Each removes itself.
void ShowFragBlast(World& world, Vec3 position);
void ShowFlashBlast(World& world, Vec3 position);
void PlayBlastSound(World& world, const char* clip, Vec3 position);

} // namespace redoubt
