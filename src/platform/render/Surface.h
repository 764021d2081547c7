#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace redoubt {

/// The pattern that modulates a face's colour.
enum class SurfacePattern : std::uint8_t {
    Plain,
    Grain,
    Plaster,
    Brick,
    Stone,
    Planks,
    Ribs,
    Panels,
    Tiles,
    Cobbles,
    Sand,
    Water
};

inline constexpr int kSurfaceCount = static_cast<int>(SurfacePattern::Water) + 1;
inline constexpr int kSurfaceTexels = 256;

std::optional<SurfacePattern> SurfaceNamed(std::string_view name);
/// The width after which the pattern repeats.
float SurfaceMetres(SurfacePattern surface);
/// One square tile for each surface, in order; 128 leaves a colour as it is.
const std::vector<std::uint8_t>& SurfaceTiles();

} // namespace redoubt
