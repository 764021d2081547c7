#pragma once

#include "platform/render/Environment.h"
#include "platform/render/Texture.h"
#include "platform/render/model/Model.h"

namespace redoubt {

/// A loaded level: plain data that needs no window. The root node holds the merged chunks and the file's "data"; its
/// colliders, the ground's among them, are in the level's own space.
struct Level : Model {
    Environment Air;
    Vec2 GroundSize{}; ///< x and z, centred on the origin
    MeshBounds ShadowBounds;
    TexturePtr GroundMap; ///< see `Lighting::GroundMap`
};

using LevelPtr = std::shared_ptr<const Level>;

} // namespace redoubt
