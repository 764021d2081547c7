#pragma once

#include "platform/render/Material.h"
#include "platform/render/gl/Resources.h"
#include "platform/render/gl/Shot.h"

// The inputs of content/shaders/mesh.vert and mesh.frag.
namespace redoubt::gl {

/// The point lights of one mesh.
struct Lamps {
    static constexpr int kMost = 3;

    int Count = 0;
    std::array<Vec4, kMost> Places{}; ///< w is 1 / range
    std::array<Vec3, kMost> Colors{};
};

/// The lamps that reach a box in the world; of too many, those nearest to it and to the camera.
Lamps ChooseLamps(const Shot& shot, Stage& stage, const MeshBounds& box);
unsigned FeaturesFor(const Shot& shot, const Material& look, const Lamps& lamps, bool patterned);

void BindShotTextures(Resources& resources, const Shot& shot);
void SetShotUniforms(Program& program, const Shot& shot);
void SetMeshUniforms(Program& program, const Mat4& toWorld, const Material& look, const Lamps& lamps);

} // namespace redoubt::gl
