#pragma once

#include "platform/render/model/Level.h"

namespace redoubt {

class LevelManager;
class World;

/// A level's whole scene: scenery, colliders, covers, bonus points, camera and line-of-sight sheet.
/// docs/levels.md lists the marks and data that it reads. Call it within World::Build.
LevelManager& BuildLevel(World& world, const LevelPtr& level);

} // namespace redoubt
