#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/Image.h"
#include "platform/render/Surface.h"

namespace redoubt {

struct MeshVertex {
    Vec3 Position{};
    Vec2 Uv{}; ///< into the material's texture, or across the surface pattern
    std::array<std::int8_t, 4> Normal{0, 127, 0, 0};
    Pixel Tint{255, 255, 255, 255};
    SurfacePattern Pattern = SurfacePattern::Plain;
    std::uint8_t Glow = 0;
    std::uint8_t Shine = 0;
};

/// An axis-aligned box; it starts out holding nothing.
struct MeshBounds {
    Vec3 Min{1e30f};
    Vec3 Max{-1e30f};

    bool Empty() const { return Min.x > Max.x; }
    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Max - Min; }
    float Radius() const { return glm::length(Size()) * 0.5f; }
    void Add(const Vec3& point);
    void Add(const MeshBounds& other, const Mat4& transform);
};

/// Triangles in pieces, one piece for each shape that was merged in. The renderer drops pieces that are out of view or
/// too small to see, and triangles that face away. A mesh must not change once it has been drawn.
struct Mesh {
    struct Triangle {
        Vec4 Plane; ///< positive on the side from which it shows
        std::array<std::uint32_t, 3> Corners;
    };

    struct Piece {
        Vec3 Center;
        float Radius;
        std::uint32_t First; ///< triangles `First` up to but excluding `End`
        std::uint32_t End;
        /// Triangles `End` up to `CoarseEnd` draw the same piece without its bevels, for when those are too narrow to
        /// see; there are none when `Bevel` is 0.
        std::uint32_t CoarseEnd;
        float Bevel; ///< the widest, in the mesh's units
        bool SeeThrough;

        bool HasCoarse() const { return CoarseEnd > End; }
    };

    /// A large, flat, convex and solid face, wound as a triangle is. It hides what lies behind it.
    using Wall = std::array<Vec3, 4>;

    /// It shows from the side that cross(b - a, c - a) points to. One without area is dropped.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Makes a piece of the triangles added since the last one. Only pieces are drawn.
    void EndPiece();
    /// The triangles added from here until `EndPiece` are the open piece's coarse form, drawn in place of the others
    /// where a bevel of that width would look too narrow.
    void StartCoarse(float bevel);
    /// The triangles that draw the piece: its coarse ones if it has them and they are asked for.
    std::span<const Triangle> TrianglesOf(const Piece& piece, bool coarse) const;

    std::vector<MeshVertex> Vertices;
    std::vector<Triangle> Triangles;
    std::vector<Piece> Pieces;
    std::vector<Wall> Walls;
    MeshBounds Bounds;
    bool HasSeeThroughPieces = false;
    bool IsGround = false; ///< it casts no shadow, and is drawn after all that may stand on it

private:
    std::uint32_t coarseFirst_ = 0;
    float coarseBevel_ = 0;
};

using MeshPtr = std::shared_ptr<const Mesh>;

std::array<std::int8_t, 4> PackNormal(const Vec3& normal);

/// White meshes for tinted or textured materials, centred on the origin.
MeshPtr MakeBoxMesh(const Vec3& size);
/// Upright and seen from -z, so that a viewer looking along +z finds u to the right and v up.
MeshPtr MakeQuadMesh(const Vec2& size);
/// Level and seen from above; u runs along +x and v along +z. A negative size turns that direction round.
MeshPtr MakeFloorMesh(const Vec2& size);

} // namespace redoubt
