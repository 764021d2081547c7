#pragma once

#include "platform/render/Environment.h"
#include "platform/render/Mesh.h"
#include "platform/render/Stage.h"
#include "platform/render/Texture.h"

namespace redoubt {

/// The sun, sky and fog of a place. A camera that names none uses the latest one switched on that `IsDefault`, and
/// failing that a neutral studio.
class Lighting : public OnStage<Lighting> {
public:
    /// Blurred obstacle heights up to this many metres fit the ground map's alpha.
    static constexpr float kGroundMapHeight = 2.5f;
    /// The lamp light that a full channel of the ground map stands for.
    static constexpr float kGroundMapLight = 2;

    Environment Air;
    bool IsDefault = true;
    /// Where still shadows fall, from this object's position. Empty for none.
    MeshBounds ShadowBounds;
    /// Optional: `ShadowBounds` seen from above. Its colour is lamp light; its alpha darkens what lies below that
    /// height.
    TexturePtr GroundMap;
};

/// A lamp that may move or flicker. It casts no shadow, and a mesh is lit by the three that matter most to it.
class PointLight : public OnStage<PointLight> {
public:
    Color Tint = kWhite;
    float Intensity = 1;
    float Range = 8; ///< metres at which it has faded out
};

} // namespace redoubt
