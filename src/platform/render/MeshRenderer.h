#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Stage.h"

namespace redoubt {

/// Draws a mesh at its object's pose, on its object's layer. Disable it to hide the mesh alone.
class MeshRenderer : public OnStage<MeshRenderer> {
public:
    enum class Shadow {
        None,
        Moving, ///< drawn every frame, at High quality only
        Still,  ///< drawn once, into the shadow map of the `Lighting` above it
    };

    explicit MeshRenderer(MeshPtr mesh = nullptr, MaterialPtr material = std::make_shared<Material>())
        : Geometry(std::move(mesh)), Look(std::move(material)) {}

    MeshPtr Geometry; ///< nothing is drawn while either is null
    MaterialPtr Look;
    Shadow Casts = Shadow::Moving; ///< unlit and blended materials cast none
};

} // namespace redoubt
