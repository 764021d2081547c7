#include "platform/render/Culling.h"

#include <algorithm>

namespace redoubt {

Viewpoint Viewpoint::OfCamera(const Mat4& viewProjection, Vec4 eye, float height, float smallestPixels) {
    const Mat4 rows = glm::transpose(viewProjection);
    Viewpoint view{{}, eye, rows[3] * (smallestPixels / (glm::length(Vec3(rows[1])) * height))};
    for (int side = 0; side < 6; ++side) {
        const Vec4 plane = rows[3] + rows[side / 2] * (side % 2 ? 1.0f : -1.0f);
        view.Planes[side] = plane / glm::length(Vec3(plane));
    }
    return view;
}

Viewpoint Viewpoint::OfSun(Vec3 toSun, const MeshBounds& within) {
    const Vec4 noLid(0, 0, 0, 1);
    return {{Vec4(kRight, -within.Min.x), Vec4(-kRight, within.Max.x), Vec4(kUp, -within.Min.y), noLid,
             Vec4(kForward, -within.Min.z), Vec4(-kForward, within.Max.z)},
            Vec4(toSun, 0)};
}

bool Viewpoint::Sees(Vec3 center, float radius) const {
    const Vec4 place(center, 1);
    return radius >= glm::dot(SmallestRadius, place) &&
           std::ranges::all_of(Planes, [&](const Vec4& plane) { return glm::dot(plane, place) >= -radius; });
}

void CollectTriangles(const Mesh& mesh, const Mat4& toWorld, const Viewpoint& view, PieceKind kind, bool twoSided,
                      std::vector<std::uint32_t>& corners) {
    // The viewpoint is carried into the mesh's space, which is cheaper than the other way round.
    const float scale = LargestScale(toWorld);
    if (scale == 0) return;
    Viewpoint local{{}, glm::inverse(toWorld) * view.Eye, view.SmallestRadius * toWorld / scale};
    for (std::size_t i = 0; i < local.Planes.size(); ++i) local.Planes[i] = view.Planes[i] * toWorld / scale;
    // A transform that flattens an axis has no inverse, and so no back or front.
    twoSided |= glm::any(glm::isnan(local.Eye) || glm::isinf(local.Eye));

    for (const Mesh::Piece& piece : mesh.Pieces) {
        if (kind != PieceKind::Any && piece.SeeThrough != (kind == PieceKind::SeeThrough)) continue;
        if (!local.Sees(piece.Center, piece.Radius)) continue;
        for (const Mesh::Triangle& triangle : std::span(mesh.Triangles).subspan(piece.First, piece.End - piece.First))
            if (twoSided || glm::dot(triangle.Plane, local.Eye) > 0)
                for (const std::uint32_t corner : triangle.Corners) corners.push_back(corner);
    }
}

float LargestScale(const Mat4& transform) {
    return std::max({glm::length(transform[0]), glm::length(transform[1]), glm::length(transform[2])});
}

} // namespace redoubt
