#include "platform/navigation/NavMeshBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <sched.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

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
/// Tiles are built side by side. Their edges lie on the chequer's, which polygons never cross anyway, so the polygons
/// are those of one mesh over the whole ground.
constexpr int kTileCells = 3 * kSquareCells;
/// Each tile sees this far into its neighbours, so that margins and ledges come out as they would in one mesh.
constexpr int kTileBorderCells = kRadiusCells + 3;
/// More threads than this gain little on a level, and a phone has no more cores.
constexpr int kMostThreads = 8;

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

    bool Overlaps(const Bounds& other) const {
        return Min.x <= other.Max.x && other.Min.x <= Max.x && Min.z <= other.Max.z && other.Min.z <= Max.z;
    }
};

/// One tile of the grid over the walked bounds, counted in cells from the grid's corner.
struct Tile {
    int X = 0, Z = 0;
    /// Its first cell each way, and the cells that it covers, border excluded.
    int FirstX = 0, FirstZ = 0, Width = 0, Depth = 0;
    /// Its border included.
    Bounds Box;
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

void Rasterise(rcContext& context, std::span<const Solid* const> solids, rcHeightfield& field) {
    for (const Solid* solid : solids) {
        const Corners corners = CornersOf(*solid);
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

/// Whether a cell of the whole grid lies in an odd row or column of the chequer's squares. The first tile's border lies
/// before the grid; an even count of squares added keeps it above zero.
int SquareParity(int cell) {
    constexpr int kLift = 2 * kSquareCells * kTileBorderCells;
    return (cell + kLift) / kSquareCells % 2;
}

/// Detour judges a way by the polygons it crosses, and takes odd detours among very large ones. Polygons never span two
/// kinds of area, so a chequerboard of kinds keeps them small. It is laid over the whole grid, whatever the tile.
void Chequer(rcCompactHeightfield& open, const Tile& tile) {
    for (int z = 0; z < open.height; ++z) {
        for (int x = 0; x < open.width; ++x) {
            const rcCompactCell& cell = open.cells[z * open.width + x];
            const int parityX = SquareParity(tile.FirstX + x - kTileBorderCells);
            const int parityZ = SquareParity(tile.FirstZ + z - kTileBorderCells);
            const auto kind = static_cast<unsigned char>(1 + parityX + parityZ * 2);
            for (unsigned char& area : std::span(open.areas + cell.index, cell.count))
                if (area != RC_NULL_AREA) area = kind;
        }
    }
}

Owned<rcCompactHeightfield> FindOpenSpace(rcContext& context, std::span<const Solid> solids, const Tile& tile) {
    std::vector<const Solid*> near;
    for (const Solid& solid : solids) {
        Bounds around;
        around.Add(CornersOf(solid));
        if (around.Overlaps(tile.Box)) near.push_back(&solid);
    }
    const int width = tile.Width + 2 * kTileBorderCells, depth = tile.Depth + 2 * kTileBorderCells;
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Require(
        rcCreateHeightfield(&context, *field, width, depth, &tile.Box.Min.x, &tile.Box.Max.x, kCellSize, kCellHeight),
        "the grid");
    Rasterise(context, near, *field);

    Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, kHeightCells, kClimbCells, *field, *open), "the open space");
    for (const Solid* solid : near) FillInterior(context, *solid, *open);
    Require(rcErodeWalkableArea(&context, kRadiusCells, *open), "the margins");
    Chequer(*open, tile);
    return open;
}

Owned<rcPolyMesh> FindPolygons(rcContext& context, rcCompactHeightfield& open) {
    Require(rcBuildRegionsMonotone(&context, open, kTileBorderCells, kSmallestRegionCells, kMergedRegionCells),
            "the regions");
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, open, kEdgeErrorCells, kLongestEdgeCells, *contours), "the outlines");
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(contours->nconts == 0 || rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons),
            "the polygons");
    // Detour's default filter passes only polygons with some flag.
    std::fill_n(polygons->flags, polygons->npolys, 1);
    return polygons;
}

/// Detour's data for one tile, which the mesh frees once it has taken it.
struct TileData {
    unsigned char* Bytes = nullptr;
    int Size = 0;
    int Polygons = 0;
};

TileData ToDetour(const Tile& tile, const rcPolyMesh& polygons, const rcPolyMeshDetail& detail) {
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
    params.tileX = tile.X;
    params.tileY = tile.Z;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = kCellSize;
    params.ch = kCellHeight;
    params.buildBvTree = true;

    TileData data{.Polygons = polygons.npolys};
    Require(dtCreateNavMeshData(&params, &data.Bytes, &data.Size), "the tile");
    return data;
}

/// Empty where the tile has no walkable ground.
TileData BuildTile(std::span<const Solid> solids, const Tile& tile) {
    rcContext context(false);
    const auto open = FindOpenSpace(context, solids, tile);
    const auto polygons = FindPolygons(context, *open);
    if (polygons->npolys == 0) return {};
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    Require(rcBuildPolyMeshDetail(&context, *polygons, *open, kDetailSpacing, kDetailError, *detail), "the heights");
    return ToDetour(tile, *polygons, *detail);
}

std::vector<Tile> TilesOver(std::span<const Solid> solids) {
    const Bounds bounds = WalkedBounds(solids);
    const Vec3 top = bounds.Max + kUp;
    int width = 0, depth = 0;
    rcCalcGridSize(&bounds.Min.x, &top.x, kCellSize, &width, &depth);
    std::vector<Tile> tiles;
    for (int z = 0; z * kTileCells < depth; ++z) {
        for (int x = 0; x * kTileCells < width; ++x) {
            Tile& tile = tiles.emplace_back(Tile{.X = x,
                                                 .Z = z,
                                                 .FirstX = x * kTileCells,
                                                 .FirstZ = z * kTileCells,
                                                 .Width = std::min(kTileCells, width - x * kTileCells),
                                                 .Depth = std::min(kTileCells, depth - z * kTileCells)});
            const Vec3 first(static_cast<float>(tile.FirstX - kTileBorderCells), 0,
                             static_cast<float>(tile.FirstZ - kTileBorderCells));
            const Vec3 cells(static_cast<float>(tile.Width + 2 * kTileBorderCells), 0,
                             static_cast<float>(tile.Depth + 2 * kTileBorderCells));
            tile.Box.Min = bounds.Min + first * kCellSize;
            tile.Box.Max = tile.Box.Min + cells * kCellSize;
            tile.Box.Max.y = top.y;
        }
    }
    return tiles;
}

int CoresAtHand() {
    cpu_set_t cores;
    return sched_getaffinity(0, sizeof(cores), &cores) == 0 ? CPU_COUNT(&cores) : 1;
}

/// Throws the first tile's error once all are done, so that no thread outlives what it reads.
std::vector<TileData> BuildTiles(std::span<const Solid> solids, std::span<const Tile> tiles) {
    std::vector<TileData> built(tiles.size());
    std::vector<std::exception_ptr> errors(tiles.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < tiles.size(); i = next++) {
            try {
                built[i] = BuildTile(solids, tiles[i]);
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
    };
    {
        const int threads = std::min({static_cast<int>(tiles.size()), CoresAtHand(), kMostThreads});
        std::vector<std::jthread> helpers;
        for (int i = 1; i < threads; ++i) helpers.emplace_back(work);
        work();
    }
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (!errors[i]) continue;
        for (const TileData& data : built) dtFree(data.Bytes);
        std::rethrow_exception(errors[i]);
    }
    return built;
}

std::unique_ptr<dtNavMesh> Join(std::span<const Tile> tiles, std::vector<TileData> built) {
    int mostPolygons = 0;
    for (const TileData& data : built) mostPolygons = std::max(mostPolygons, data.Polygons);
    dtNavMeshParams params{};
    rcVcopy(params.orig, &tiles.front().Box.Min.x);
    params.orig[0] += kTileBorderCells * kCellSize;
    params.orig[2] += kTileBorderCells * kCellSize;
    params.tileWidth = params.tileHeight = kTileCells * kCellSize;
    params.maxTiles = static_cast<int>(tiles.size());
    params.maxPolys = std::max(mostPolygons, 1);

    // Detour fails where a polygon's reference has too few bits left to tell reused slots apart.
    auto mesh = std::make_unique<dtNavMesh>();
    bool isSound = dtStatusSucceed(mesh->init(&params)), isEmpty = true;
    for (TileData& data : built) {
        if (!data.Bytes) continue;
        isSound = isSound && dtStatusSucceed(mesh->addTile(data.Bytes, data.Size, DT_TILE_FREE_DATA, 0, nullptr));
        if (!isSound) dtFree(data.Bytes);
        isEmpty = false;
    }
    Require(isSound, "too many polygons");
    return isEmpty ? nullptr : std::move(mesh);
}

} // namespace

std::unique_ptr<dtNavMesh> BuildNavMesh(std::span<const Solid> solids) {
    if (solids.empty()) return nullptr;
    const std::vector<Tile> tiles = TilesOver(solids);
    return Join(tiles, BuildTiles(solids, tiles));
}

} // namespace redoubt
