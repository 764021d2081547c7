#pragma once

#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/Resources.h"

namespace redoubt::gl {

/// The height of the first thing that each sunbeam meets. Beams are laid out by where they reach the ground, so the
/// map's texels are square there and none is wasted, wherever the sun stands.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    /// Covers `area`, whose ground lies at `groundY`. Leaves its own framebuffer bound.
    void Draw(Resources& resources, std::span<const MeshRenderer* const> casters, Vec3 toSun, const MeshBounds& area,
              float groundY);

    int Size() const { return size_; }
    GLuint DepthTexture() const { return depth_; }
    /// To -1..1 on every axis.
    const Mat4& WorldToMap() const { return worldToMap_; }
    float TexelMetres() const { return texelMetres_; }

private:
    int size_;
    TextureName depth_;
    FramebufferName framebuffer_;
    Mat4 worldToMap_{1};
    float texelMetres_ = 0;
    std::vector<std::uint32_t> corners_;
};

} // namespace redoubt::gl
