#pragma once

#include <string>
#include <string_view>

namespace redoubt {

/// A place on a level's layout grid, in 1/10000 of its layout rectangle (x, z) and of its height range (y).
struct GridPosition {
    int x = 0;
    int y = 0;
    int z = 0;

    bool operator==(const GridPosition&) const = default;

    /// "(x, y, z)"
    std::string ToString() const;

    /// Brackets are optional and further numbers are ignored. Throws `RecordError` without three integers.
    static GridPosition Parse(std::string_view text);
};

} // namespace redoubt
