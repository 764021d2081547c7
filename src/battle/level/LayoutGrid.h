#pragma once

#include "foundation/record/GridPosition.h"
#include "platform/core/Math.h"

namespace redoubt {

/// The box of a level in which stored positions are measured, in 1/10000 of each side.
struct LayoutGrid {
    static constexpr int kSteps = 10000;

    /// World x and z.
    Rect Area;
    /// The lowest and the highest height.
    Vec2 MinMaxY{0};

    Vec3 ToWorld(GridPosition grid) const;
    /// Each number is kept within the 16 bits that a saved layout has for it.
    GridPosition ToGrid(Vec3 point) const;
};

/// Every level has the same grid, since a change of region places objects on one level and reads them back on another.
/// The ground, at height 0, is grid height 940.
inline constexpr LayoutGrid kLayoutGrid{{-35, -35, 70, 70}, {-0.94f, 9.06f}};

} // namespace redoubt
