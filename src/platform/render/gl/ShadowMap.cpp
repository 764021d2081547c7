/*
 * Renders shadow casters into a depth texture as seen along the sun's beams. Each draw fits a
 * sheared projection to the area, gathers the triangles of every caster into one shared list,
 * uploads it once, then draws each caster's range of it. The matrix and texel size kept from that
 * draw describe the texture until the next one.
 */
#include "platform/render/gl/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Culling.h"

namespace redoubt::gl {
namespace {

/// The sine of the lowest sun for which shadows are worked out.
constexpr float kLowestSun = 0.1f;
/// A bevel narrower than a texel moves the edge of a shadow by less than one.
constexpr float kCoarseTexels = 1;

// Slides each point along its beam to the ground plane, then scales the area to -1..1, so the area
// needs some extent on every axis. With toSun (0.6, 0.8, 0) the slant is 0.75, and a point 4 m
// above ground at x = 10 lands at x = 7. Depth runs from -1 at the area's top to 1 at its bottom,
// so the highest surface wins.
Mat4 Projection(Vec3 toSun, const MeshBounds& area, float groundY) {
    const Vec2 slant = Vec2(toSun.x, toSun.z) / std::max(toSun.y, kLowestSun);
    const Vec3 center = area.Center(), half = area.Size() / 2.0f;
    const Mat4 rows(Vec4(1, -slant.x, 0, slant.x * groundY - center.x) / half.x,
                    Vec4(0, -slant.y, 1, slant.y * groundY - center.z) / half.z, Vec4(0, -1, 0, center.y) / half.y,
                    Vec4(0, 0, 0, 1));
    return glm::transpose(rows);
}

} // namespace

ShadowMap::ShadowMap(int size) : size_(size) {
    BindTexture(kMainUnit, depth_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
}

void ShadowMap::Draw(Resources& resources, std::span<const MeshRenderer* const> casters, Vec3 toSun,
                     const MeshBounds& area, float groundY) {
    worldToMap_ = Projection(toSun, area, groundY);
    texelMetres_ = std::max(area.Size().x, area.Size().z) / size_;

    const Viewpoint sun = Viewpoint::OfSun(toSun, area, texelMetres_ * kCoarseTexels);
    // Caster i owns the corners from ends[i] up to ends[i + 1]; equal ends mean that none of its
    // triangles were collected.
    std::vector<std::size_t> ends{0};
    corners_.clear();
    for (const MeshRenderer* caster : casters) {
        CollectTriangles(*caster->Geometry, caster->Owner().Matrix(), sun, PieceKind::Solid, caster->Look->TwoSided,
                         corners_);
        ends.push_back(corners_.size());
    }
    resources.SetCorners(corners_);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(true);
    // Comes before the scissor test, which would limit the clear too and leave old depths in the
    // border.
    glClear(GL_DEPTH_BUFFER_BIT);
    // The border stays clear: it stands for everything beyond the map.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, size_ - 2, size_ - 2);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(0.6f, 2);
    Program& program = resources.Use("shadow");
    program.Set("uViewProjection", worldToMap_);
    for (std::size_t i = 0; i < casters.size(); ++i) {
        if (ends[i] == ends[i + 1]) continue;
        resources.Bind(casters[i]->Geometry);
        program.Set("uModel", casters[i]->Owner().Matrix());
        DrawTriangles(ends[i], ends[i + 1] - ends[i]);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

} // namespace redoubt::gl
