#include "platform/render/Culling.h"

#include <algorithm>
#include <cstring>

namespace redoubt {
namespace {

constexpr std::size_t kMostWalls = 24;
constexpr float kSmallestWallShare = 0.004f;
/// The least area on screen of a triangle, as a share of the square on the smallest shape's radius. It comes to a
/// fraction of a pixel: such a triangle seldom shows, and costs as much to set up as any other.
constexpr float kSmallestTriangle = 0.15f;

/// Whether the place is at least `margin` inside every plane.
template <std::size_t Count>
bool IsWithin(const std::array<Vec4, Count>& planes, Vec4 place, float margin) {
    for (const Vec4& plane : planes)
        if (!(glm::dot(plane, place) >= margin)) return false;
    return true;
}

Vec4 PlaneThrough(Vec3 point, Vec3 normal) {
    return Vec4(normal, -glm::dot(normal, point)) / glm::length(normal);
}

/// The least of a linear function of the place over a ball, and never below 0.
float LeastWithin(Vec4 function, Vec3 center, float radius) {
    return std::max(glm::dot(function, Vec4(center, 1)) - radius * glm::length(Vec3(function)), 0.0f);
}

/// A triangle's plane gives, for the eye, twice the area that the eye sees of it times its distance. This is the least
/// such value, in world units, that is worth drawing anywhere in a ball.
float LeastFacing(const Viewpoint& view, Vec3 center, float radius) {
    if (view.Eye.w == 0) return 0;
    const float nearest = std::max(glm::distance(center, Vec3(view.Eye)) - radius, 0.0f);
    const float smallest = LeastWithin(view.SmallestRadius, center, radius);
    return 2 * kSmallestTriangle * smallest * smallest * nearest;
}

/// Writes every triangle and keeps those that face the eye: half do, so a branch would be mispredicted all the time.
void AppendFacing(std::span<const Mesh::Triangle> triangles, Vec4 eye, float leastFacing, bool twoSided,
                  std::vector<std::uint32_t>& corners) {
    const std::size_t before = corners.size();
    corners.resize(before + 3 * triangles.size());
    std::uint32_t* end = corners.data() + before;
    for (const Mesh::Triangle& triangle : triangles) {
        std::memcpy(end, triangle.Corners.data(), sizeof triangle.Corners);
        end += 3 * (twoSided | (glm::dot(triangle.Plane, eye) > leastFacing));
    }
    corners.resize(end - corners.data());
}

} // namespace

Viewpoint Viewpoint::OfCamera(const Mat4& viewProjection, Vec4 eye, float height, float smallestPixels,
                              float coarsePixels) {
    const Mat4 rows = glm::transpose(viewProjection);
    // The depth, in clip space's w, times this is the world's size of a pixel there.
    const float pixel = 2 / (glm::length(Vec3(rows[1])) * height);
    Viewpoint view{{}, eye, rows[3] * (smallestPixels * pixel / 2), rows[3] * (coarsePixels * pixel)};
    for (int side = 0; side < 6; ++side) {
        const Vec4 plane = rows[3] + rows[side / 2] * (side % 2 ? 1.0f : -1.0f);
        view.Planes[side] = plane / glm::length(Vec3(plane));
    }
    return view;
}

Viewpoint Viewpoint::OfSun(Vec3 toSun, const MeshBounds& within, float coarseMetres) {
    const Vec4 noLid(0, 0, 0, 1);
    return {{Vec4(kRight, -within.Min.x), Vec4(-kRight, within.Max.x), Vec4(kUp, -within.Min.y), noLid,
             Vec4(kForward, -within.Min.z), Vec4(-kForward, within.Max.z)},
            Vec4(toSun, 0),
            Vec4(0),
            Vec4(0, 0, 0, coarseMetres)};
}

bool Viewpoint::Sees(Vec3 center, float radius) const {
    const Vec4 place(center, 1);
    return radius >= glm::dot(SmallestRadius, place) && IsWithin(Planes, place, -radius) &&
           std::ranges::none_of(BehindWalls,
                                [&](const Hidden& hidden) { return IsWithin(hidden.Planes, place, radius); });
}

Viewpoint Viewpoint::Around(Vec3 center, float radius) const {
    Viewpoint near{Planes, Eye, SmallestRadius, WidestCoarseBevel};
    std::ranges::copy_if(BehindWalls, std::back_inserter(near.BehindWalls),
                         [&](const Hidden& hidden) { return IsWithin(hidden.Planes, Vec4(center, 1), -radius); });
    return near;
}

void Viewpoint::AddWalls(const Mesh& mesh, const Mat4& toWorld, float nearest) {
    if (Eye.w == 0 || mesh.IsGround || mesh.Walls.empty() || glm::determinant(toWorld) <= 0) return;
    const Vec3 eye = Eye;
    for (Mesh::Wall wall : mesh.Walls) {
        for (Vec3& corner : wall) corner = toWorld * Vec4(corner, 1);
        const Vec3 area = glm::cross(wall[2] - wall[0], wall[3] - wall[1]) / 2.0f;
        const Vec3 center = (wall[0] + wall[2]) / 2.0f;
        const float distance = glm::distance(eye, center), facing = glm::dot(area, eye - center);
        Hidden hidden{facing / (distance * distance * distance), {}};
        if (facing <= nearest * glm::length(area) || hidden.Share < kSmallestWallShare) continue;
        if (!IsWithin(Planes, Vec4(center, 1), -glm::distance(center, wall[0]))) continue;
        for (int edge = 0; edge < 4; ++edge)
            hidden.Planes[edge] = PlaneThrough(eye, glm::cross(wall[(edge + 1) % 4] - eye, wall[edge] - eye));
        hidden.Planes[4] = PlaneThrough(center, -area);
        BehindWalls.insert(std::ranges::upper_bound(BehindWalls, hidden.Share, std::greater(), &Hidden::Share), hidden);
        if (BehindWalls.size() > kMostWalls) BehindWalls.pop_back();
    }
}

void CollectTriangles(const Mesh& mesh, const Mat4& toWorld, const Viewpoint& view, PieceKind kind, bool twoSided,
                      std::vector<std::uint32_t>& corners) {
    const float scale = LargestScale(toWorld);
    const Vec4 localEye = glm::inverse(toWorld) * view.Eye;
    // A transform that flattens an axis has no inverse, and so no back or front.
    twoSided |= glm::any(glm::isnan(localEye) || glm::isinf(localEye));

    const Viewpoint near = view.Around(toWorld * Vec4(mesh.Bounds.Center(), 1), mesh.Bounds.Radius() * scale);

    std::vector<std::pair<float, const Mesh::Piece*>> seen;
    for (const Mesh::Piece& piece : mesh.Pieces) {
        if (kind != PieceKind::Any && piece.SeeThrough != (kind == PieceKind::SeeThrough)) continue;
        const Vec3 center = toWorld * Vec4(piece.Center, 1);
        if (near.Sees(center, piece.Radius * scale)) seen.emplace_back(glm::distance(center, Vec3(view.Eye)), &piece);
    }
    // With the nearest first, the depth test spares the pixels behind it. The ground is in its best order already.
    if (kind == PieceKind::Solid && view.Eye.w != 0 && !mesh.IsGround) std::ranges::sort(seen);
    for (const auto& [distance, piece] : seen) {
        const Vec3 center = toWorld * Vec4(piece->Center, 1);
        const float radius = piece->Radius * scale;
        const bool coarse =
            piece->HasCoarse() && piece->Bevel * scale < LeastWithin(view.WidestCoarseBevel, center, radius);
        AppendFacing(mesh.TrianglesOf(*piece, coarse), localEye,
                     LeastFacing(view, center, radius) / (scale * scale * scale), twoSided, corners);
    }
}

float LargestScale(const Mat4& transform) {
    return std::max({glm::length(transform[0]), glm::length(transform[1]), glm::length(transform[2])});
}

} // namespace redoubt
