#include "platform/navigation/NavMeshBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace redoubt {
namespace {

constexpr float kCellSize = 0.2f, kCellHeight = 0.1f;
// The walker: 1.8 m tall, keeps 0.4 m from walls and steps up 0.4 m.
constexpr int kHeightCells = 18, kRadiusCells = 2, kClimbCells = 4;
constexpr float kSteepestSlope = 45;
/// Smaller islands, such as the top of a crate, are dropped.
constexpr int kSmallestRegionCells = 64, kMergedRegionCells = 400;
constexpr int kLongestEdgeCells = 60, kSquareCells = 30;
constexpr float kEdgeErrorCells = 0.8f;
constexpr float kDetailSpacing = 3, kDetailError = 0.2f;
/// Ground that runs on to the horizon is cut off this far beyond the last obstacle.
constexpr float kBorder = 10;
/// A solid wider than this both ways is ground, not an obstacle.
constexpr float kGroundSize = 100;

/// Corner i lies on the positive side of axis n when bit n of i is set.
using Corners = std::array<Vec3, 8>;
constexpr int kBoxTriangles[] = {2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4, 0, 4, 6, 0, 6, 2,
                                 1, 3, 7, 1, 7, 5, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};
constexpr int kBoxTriangleCount = 12;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded, const char* step) {
    if (!succeeded) throw std::runtime_error(std::string("The navigation mesh could not be built: ") + step);
}

Corners CornersOf(const Solid& solid) {
    Corners corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec3 side(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        corners[i] = solid.Centre + solid.Rotation * (side * (solid.HalfSize + solid.Radius));
    }
    return corners;
}

struct Bounds {
    Vec3 Min{kInfinity}, Max{-kInfinity};

    void Add(const Corners& corners) {
        for (const Vec3 corner : corners) {
            Min = glm::min(Min, corner);
            Max = glm::max(Max, corner);
        }
    }
};

Bounds WalkedBounds(std::span<const Solid> solids) {
    Bounds all, obstacles;
    for (const Solid& solid : solids) {
        all.Add(CornersOf(solid));
        if (2 * std::min(solid.HalfSize.x, solid.HalfSize.z) <= kGroundSize) obstacles.Add(CornersOf(solid));
    }
    if (obstacles.Min.x == kInfinity) return all;
    const Vec3 border(kBorder, kInfinity, kBorder);
    return {glm::max(all.Min, obstacles.Min - border), glm::min(all.Max, obstacles.Max + border)};
}

void Rasterise(rcContext& context, std::span<const Solid> solids, rcHeightfield& field) {
    for (const Solid& solid : solids) {
        const Corners corners = CornersOf(solid);
        unsigned char areas[kBoxTriangleCount] = {};
        rcMarkWalkableTriangles(&context, kSteepestSlope, &corners[0].x, 8, kBoxTriangles, kBoxTriangleCount, areas);
        Require(rcRasterizeTriangles(&context, &corners[0].x, 8, kBoxTriangles, areas, kBoxTriangleCount, field,
                                     kClimbCells),
                "rasterising");
    }
    rcFilterLowHangingWalkableObstacles(&context, kClimbCells, field);
    rcFilterLedgeSpans(&context, kHeightCells, kClimbCells, field);
    rcFilterWalkableLowHeightSpans(&context, kHeightCells, field);
}

/// Recast sees only surfaces, so the floor inside a building-sized box would count as ground.
void FillInterior(rcContext& context, const Solid& solid, rcCompactHeightfield& open) {
    const bool isUpright = (solid.Rotation * kUp).y > 0.999f;
    if (!isUpright || 2 * solid.HalfSize.y < kHeightCells * kCellHeight) return;
    const Corners corners = CornersOf(solid);
    const Vec3 footprint[] = {corners[0], corners[1], corners[5], corners[4]};
    rcMarkConvexPolyArea(&context, &footprint[0].x, 4, corners[0].y - kClimbCells * kCellHeight,
                         corners[2].y - kClimbCells * kCellHeight, RC_NULL_AREA, open);
}

/// Detour judges a way by the polygons it crosses, and takes odd detours among very large ones. Polygons never span two
/// kinds of area, so a chequerboard of kinds keeps them small.
void Chequer(rcCompactHeightfield& open) {
    for (int z = 0; z < open.height; ++z) {
        for (int x = 0; x < open.width; ++x) {
            const rcCompactCell& cell = open.cells[z * open.width + x];
            const auto kind = static_cast<unsigned char>(1 + x / kSquareCells % 2 + z / kSquareCells % 2 * 2);
            for (unsigned char& area : std::span(open.areas + cell.index, cell.count))
                if (area != RC_NULL_AREA) area = kind;
        }
    }
}

Owned<rcCompactHeightfield> FindOpenSpace(rcContext& context, std::span<const Solid> solids) {
    const Bounds bounds = WalkedBounds(solids);
    const Vec3 top = bounds.Max + kUp;
    int width = 0, depth = 0;
    rcCalcGridSize(&bounds.Min.x, &top.x, kCellSize, &width, &depth);
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, width, depth, &bounds.Min.x, &top.x, kCellSize, kCellHeight),
            "the grid");
    Rasterise(context, solids, *field);

    Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, kHeightCells, kClimbCells, *field, *open), "the open space");
    for (const Solid& solid : solids) FillInterior(context, solid, *open);
    Require(rcErodeWalkableArea(&context, kRadiusCells, *open), "the margins");
    Chequer(*open);
    return open;
}

Owned<rcPolyMesh> FindPolygons(rcContext& context, rcCompactHeightfield& open) {
    Require(rcBuildRegionsMonotone(&context, open, 0, kSmallestRegionCells, kMergedRegionCells), "the regions");
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, open, kEdgeErrorCells, kLongestEdgeCells, *contours), "the outlines");
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(contours->nconts == 0 || rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons),
            "the polygons");
    // Detour's default filter passes only polygons with some flag.
    std::fill_n(polygons->flags, polygons->npolys, 1);
    return polygons;
}

std::unique_ptr<dtNavMesh> ToDetour(const rcPolyMesh& polygons, const rcPolyMeshDetail& detail) {
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    params.walkableHeight = kHeightCells * kCellHeight;
    params.walkableRadius = kRadiusCells * kCellSize;
    params.walkableClimb = kClimbCells * kCellHeight;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = kCellSize;
    params.ch = kCellHeight;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size), "the tile");
    auto mesh = std::make_unique<dtNavMesh>();
    Require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)), "the mesh");
    return mesh;
}

} // namespace

std::unique_ptr<dtNavMesh> BuildNavMesh(std::span<const Solid> solids) {
    if (solids.empty()) return nullptr;
    rcContext context(false);
    const auto open = FindOpenSpace(context, solids);
    const auto polygons = FindPolygons(context, *open);
    if (polygons->npolys == 0) return nullptr;
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    Require(rcBuildPolyMeshDetail(&context, *polygons, *open, kDetailSpacing, kDetailError, *detail), "the heights");
    return ToDetour(*polygons, *detail);
}

} // namespace redoubt
