/*
 * Builds triangle meshes a piece at a time. Vertices go in first, AddTriangle refers to them by
 * index, and EndPiece closes the triangles added since the last piece, split in two if StartCoarse
 * was called between. The box, quad and floor makers run that sequence through AddFace and Finish.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <utility>

namespace redoubt {
namespace {

void AddFace(Mesh& mesh, const Vec3& center, const Vec3& u, const Vec3& v, const Vec3& normal) {
    const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
    for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        mesh.Vertices.push_back({center + u * (uv.x - 0.5f) + v * (uv.y - 0.5f), uv, PackNormal(normal)});
    // Which way the corners run round the face depends on u and v. A floor with one negative size
    // flips the cross product, and the other winding then keeps it facing up.
    const bool inOrder = glm::dot(glm::cross(v, u), normal) > 0;
    mesh.AddTriangle(first, first + (inOrder ? 1 : 3), first + 2);
    mesh.AddTriangle(first, first + 2, first + (inOrder ? 3 : 1));
}

MeshPtr Finish(Mesh mesh) {
    mesh.EndPiece();
    return std::make_shared<Mesh>(std::move(mesh));
}

} // namespace

void MeshBounds::Add(const Vec3& point) {
    Min = glm::min(Min, point);
    Max = glm::max(Max, point);
}

void MeshBounds::Add(const MeshBounds& other, const Mat4& transform) {
    // An empty box has corners at 1e30, which would swell this one.
    if (other.Empty()) return;
    // A rotation can make any corner the outermost, so all eight count. The bits pick the sides:
    // corner 5 is high x, low y, high z.
    for (int corner = 0; corner < 8; ++corner)
        Add(Vec3(transform * Vec4(other.Min + other.Size() * Vec3(corner & 1, corner >> 1 & 1, corner >> 2), 1)));
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 origin = Vertices[a].Position;
    const Vec3 normal = glm::cross(Vertices[b].Position - origin, Vertices[c].Position - origin);
    // The normal keeps its length, twice the area, from which culling tells how large the triangle looks.
    if (glm::length(normal) > 1e-10f) Triangles.push_back({Vec4(normal, -glm::dot(normal, origin)), {a, b, c}});
}

void Mesh::EndPiece() {
    const std::uint32_t first = Pieces.empty() ? 0 : Pieces.back().CoarseEnd;
    const auto end = static_cast<std::uint32_t>(Triangles.size());
    const float bevel = std::exchange(coarseBevel_, 0.0f);
    // With 10 triangles in earlier pieces, StartCoarse called at 16 and 20 in all, the fine ones
    // are 10 to 15 and the coarse ones 16 to 19.
    const std::uint32_t fineEnd = bevel > 0 ? std::max(coarseFirst_, first) : end;
    // Without fine triangles there is no piece. Cutting back also discards coarse ones, which
    // would otherwise join the next piece.
    if (first == fineEnd) {
        Triangles.resize(first);
        return;
    }
    MeshBounds box;
    bool seeThrough = false;
    for (std::uint32_t i = first; i < end; ++i) {
        for (const std::uint32_t corner : Triangles[i].Corners) box.Add(Vertices[corner].Position);
        seeThrough |= Vertices[Triangles[i].Corners[0]].Tint.a < 255;
    }
    Pieces.push_back({box.Center(), box.Radius(), first, fineEnd, end, fineEnd < end ? bevel : 0, seeThrough});
    HasSeeThroughPieces |= seeThrough;
    Bounds.Add(box.Min);
    Bounds.Add(box.Max);
}

void Mesh::StartCoarse(float bevel) {
    coarseFirst_ = static_cast<std::uint32_t>(Triangles.size());
    coarseBevel_ = bevel;
}

// The span points into `Triangles`, so adding triangles can invalidate it.
std::span<const Mesh::Triangle> Mesh::TrianglesOf(const Piece& piece, bool coarse) const {
    if (coarse && piece.HasCoarse()) return std::span(Triangles).subspan(piece.End, piece.CoarseEnd - piece.End);
    return std::span(Triangles).subspan(piece.First, piece.End - piece.First);
}

std::array<std::int8_t, 4> PackNormal(const Vec3& normal) {
    // The half takes the value's sign because the cast cuts toward zero: 0.5 packs to 64 and -0.5
    // to -64. Components must lie within -1..1 to fit.
    const auto pack = [](float value) { return static_cast<std::int8_t>(value * 127 + (value < 0 ? -0.5f : 0.5f)); };
    return {pack(normal.x), pack(normal.y), pack(normal.z), 0};
}

MeshPtr MakeBoxMesh(const Vec3& size) {
    Mesh mesh;
    const glm::mat3 axes(1);
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {-1.0f, 1.0f})
            AddFace(mesh, axes[axis] * size * (side / 2), axes[(axis + 1) % 3] * size, axes[(axis + 2) % 3] * size,
                    axes[axis] * side);
    return Finish(std::move(mesh));
}

MeshPtr MakeQuadMesh(const Vec2& size) {
    Mesh mesh;
    AddFace(mesh, Vec3(0), {size.x, 0, 0}, {0, size.y, 0}, {0, 0, -1});
    return Finish(std::move(mesh));
}

MeshPtr MakeFloorMesh(const Vec2& size) {
    Mesh mesh;
    AddFace(mesh, Vec3(0), {size.x, 0, 0}, {0, 0, size.y}, {0, 1, 0});
    return Finish(std::move(mesh));
}

} // namespace redoubt
