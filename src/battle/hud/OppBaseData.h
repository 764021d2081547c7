#pragma once

#include <string>
#include <vector>

#include "foundation/record/GridPosition.h"
#include "platform/core/Files.h"
#include "platform/render/Texture.h"

namespace redoubt {

/// A region as seen from above: its picture and the points at which a strike may begin. `redoubt-bake regions` makes
/// both from the level. A place on the picture is a pair of fractions from its bottom left; north is up.
struct OppBaseData {
    /// The part of every region's picture that the layout grid covers.
    static constexpr Rect OppImageRect{0.1875f, 0.1875f, 0.625f, 0.625f};

    TexturePtr Texture;
    std::vector<GridPosition> SpawnPoints;

    /// Regions count from 1. Throws an error that names the file.
    static OppBaseData Load(int regionId);

    static Vec2 OnPicture(GridPosition grid);
    static Vec2 OnPicture(Vec3 world);
};

/// A count of 32 bits, then x, height and z of 16 bits for each point; little-endian. Throws FileError.
std::vector<GridPosition> ReadSpawnPoints(const Path& file);
void WriteSpawnPoints(const Path& file, const std::vector<GridPosition>& points);

} // namespace redoubt
