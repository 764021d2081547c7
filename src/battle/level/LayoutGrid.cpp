/*
 * Converts between world points and grid steps by taking each coordinate as a share of its side of
 * the box, so no side may have zero length.
 */
#include "battle/level/LayoutGrid.h"

#include <cstdint>

namespace redoubt {
namespace {

float Share(int steps) {
    return static_cast<float>(steps) / LayoutGrid::kSteps;
}

int Steps(float length, float whole) {
    // On a side of 70 that starts at -35, world 0 becomes step 5000.
    return Clamp<int>(RoundToInt(length / whole * LayoutGrid::kSteps), INT16_MIN, INT16_MAX);
}

} // namespace

Vec3 LayoutGrid::ToWorld(GridPosition grid) const {
    return {Area.X + Area.Width * Share(grid.x), MinMaxY.x + Share(grid.y) * (MinMaxY.y - MinMaxY.x),
            Area.Y + Area.Height * Share(grid.z)};
}

GridPosition LayoutGrid::ToGrid(Vec3 point) const {
    return {Steps(point.x - Area.X, Area.Width), Steps(point.y - MinMaxY.x, MinMaxY.y - MinMaxY.x),
            Steps(point.z - Area.Y, Area.Height)};
}

} // namespace redoubt
