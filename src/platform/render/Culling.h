#pragma once

#include <array>
#include <vector>

#include "platform/render/Mesh.h"

namespace redoubt {

/// What a camera or the sun can see. Triangles are what a software renderer pays for, so they are weeded out here, one
/// by one, before it meets them.
struct Viewpoint {
    /// `smallestPixels` is the size below which a piece is dropped from a picture `height` pixels high, and
    /// `coarsePixels` the width below which its bevels are.
    static Viewpoint OfCamera(const Mat4& viewProjection, Vec4 eye, float height, float smallestPixels,
                              float coarsePixels = 0);
    /// Bevels narrower than `coarseMetres` are left off.
    static Viewpoint OfSun(Vec3 toSun, const MeshBounds& within, float coarseMetres = 0);

    bool Sees(Vec3 center, float radius) const;
    /// The same view without the walls that hide no part of that ball.
    Viewpoint Around(Vec3 center, float radius) const;
    /// Lets the mesh's walls hide things from a point eye, if they fill enough of its view and lie beyond `nearest`.
    void AddWalls(const Mesh& mesh, const Mat4& toWorld, float nearest);

    /// The space that a wall hides: its own plane and one through each edge, with unit normals that point inward.
    struct Hidden {
        float Share; ///< about the solid angle
        std::array<Vec4, 5> Planes;
    };

    std::array<Vec4, 6> Planes;           ///< unit normals that point inward
    Vec4 Eye;                             ///< a point, or with w = 0 the direction toward a viewer infinitely far away
    Vec4 SmallestRadius{0};               ///< as a linear function of the place
    Vec4 WidestCoarseBevel{0};            ///< likewise; a piece whose bevels are narrower draws its coarse form
    std::vector<Hidden> BehindWalls = {}; ///< the largest few, largest first
};

enum class PieceKind { Solid, SeeThrough, Any };

/// Appends the corners of the mesh's triangles that may show.
void CollectTriangles(const Mesh& mesh, const Mat4& toWorld, const Viewpoint& view, PieceKind kind, bool twoSided,
                      std::vector<std::uint32_t>& corners);

/// The largest factor by which the transform stretches one of its axes.
float LargestScale(const Mat4& transform);

} // namespace redoubt
