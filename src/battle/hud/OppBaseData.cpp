/*
 * Loads a region's picture with its spawn points, and turns grid steps or world positions into
 * places on that picture. Both OnPicture overloads first reduce their input to a fraction of the
 * layout area and then share FromLayout, so the two agree. The reader and the writer of spawn
 * points share one byte layout and must change together.
 */
#include "battle/hud/OppBaseData.h"

#include "battle/level/LayoutGrid.h"
#include "foundation/Serialize.h"
#include "platform/core/Format.h"

namespace redoubt {
namespace {

constexpr std::size_t kCountBytes = 4, kPointBytes = 6;

// The layout's corner 0 lands at 0.1875, its middle at 0.5 and its far edge at 0.8125. Fractions
// outside 0 to 1 are not clamped and fall in the margin or beyond.
Vec2 FromLayout(Vec2 fraction) {
    return OppBaseData::OppImageRect.Min() + fraction * OppBaseData::OppImageRect.Size();
}

} // namespace

OppBaseData OppBaseData::Load(int regionId) {
    // File names count from 0, so region 1 reads Level0.
    const std::string stem = Format("baked/regions/Level{0}", regionId - 1);
    OppBaseData region{Texture::Load(stem + ".jpg"), ReadSpawnPoints(ContentPath(stem + ".spawn"))};
    region.Texture->Mipmaps = true;
    return region;
}

Vec2 OppBaseData::OnPicture(GridPosition grid) {
    return FromLayout(Vec2(grid.x, grid.z) / static_cast<float>(LayoutGrid::kSteps));
}

Vec2 OppBaseData::OnPicture(Vec3 world) {
    return FromLayout((Vec2(world.x, world.z) - kLayoutGrid.Area.Min()) / kLayoutGrid.Area.Size());
}

std::vector<GridPosition> ReadSpawnPoints(const Path& file) {
    const std::string text = ReadFile(file);
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    if (bytes.size() < kCountBytes) throw FileError(file, "it ends before its count of spawn points");

    int at = 0;
    const int count = Serialize::DeSrlzInt(bytes, at);
    // Whole points only: a file of 20 bytes holds (20 - 4) / 6 = 2. A count of 3 is then refused,
    // while bytes left over after the counted points are ignored.
    const std::size_t held = (bytes.size() - kCountBytes) / kPointBytes;
    if (count < 0 || held < static_cast<std::size_t>(count))
        throw FileError(file, Format("it counts {0} spawn points but holds {1}", count, held));

    // Sized only after the check above, so a damaged count can't ask for more points than the file
    // holds.
    std::vector<GridPosition> points(count);
    for (GridPosition& point : points)
        for (int* number : {&point.x, &point.y, &point.z}) *number = Serialize::DeSrlzShort(bytes, at);
    return points;
}

// Each coordinate must fit in 16 signed bits, since the cast keeps no more.
void WriteSpawnPoints(const Path& file, const std::vector<GridPosition>& points) {
    std::vector<std::uint8_t> bytes(kCountBytes + kPointBytes * points.size());
    int at = 0;
    Serialize::SrlzInt(bytes, static_cast<int>(points.size()), at);
    for (const GridPosition& point : points)
        for (const int number : {point.x, point.y, point.z})
            Serialize::SrlzShort(bytes, static_cast<std::int16_t>(number), at);
    WriteFile(file, std::string(bytes.begin(), bytes.end()));
}

} // namespace redoubt
