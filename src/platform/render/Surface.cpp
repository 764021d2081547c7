/*
 * Paints a brightness tile for each surface pattern, and looks patterns up by name or number. The
 * first SurfaceTiles call runs PaintTiles, which asks each kPatterns entry for its brightness at
 * every texel's centre and stores it as a byte. The patterns are built from shared noise and block
 * helpers, with whole numbers of waves, cells and blocks across the tile so that opposite edges
 * meet. A SurfacePattern value is the index of its table entry and of its tile.
 */
#include "platform/render/Surface.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/Noise.h"

namespace redoubt {
namespace {

// A pattern maps a place in its tile (0..1) to a change of brightness, and averages about zero so that the colour
// holds at a distance.

constexpr float kTurn = 2 * kPi;

float Noise(std::uint32_t seed, Vec2 at, int across, int up) {
    return ValueNoise(seed, at * Vec2(across, up), {across, up});
}

float Grain(Vec2 at) {
    return 0.016f * Noise(1, at, 6, 6) + 0.014f * Noise(2, at, 24, 24) + 0.018f * Noise(3, at, 128, 128);
}

/// Courses of blocks, each shifted by `stagger` against the one below, with dark joints and a lit upper edge.
float Blocks(Vec2 at, glm::ivec2 count, float stagger, float jointDepth, float variety) {
    const float row = std::floor(at.y * count.y);
    // `stagger` times the number of courses has to be whole for the tile to repeat upward: bricks
    // shift by 14 * 0.5 = 7 blocks, stone by 8 * 0.375 = 3.
    const Vec2 grid(at.x * count.x + row * stagger, at.y * count.y);
    const Vec2 blockTexels = Vec2(kSurfaceTexels) / Vec2(count);
    const Vec2 within = glm::fract(grid) * blockTexels;
    const Vec2 toEdge = glm::min(within, blockTexels - within);
    // Measured in texels, so joints keep their width whatever the block count: full depth up to
    // 0.4 from the edge, gone at 1.7.
    const float joint = 1 - glm::smoothstep(0.4f, 1.7f, std::min(toEdge.x, toEdge.y));
    const float litEdge = blockTexels.y - within.y < 3 ? 0.05f : 0;
    // The remainder gives a block that is cut by the tile's side the same shade on both parts: in
    // brick course 1 grid.x runs from 0.5 to 6.5, and block 6 is block 0 again.
    const float own = HashSigned(static_cast<int>(grid.x) % count.x, static_cast<int>(row));
    return glm::mix(variety * own + litEdge + 0.015f, -jointDepth, joint);
}

float Plaster(Vec2 at) {
    const float worn = glm::smoothstep(0.52f, 0.58f, Noise(4, at, 5, 7) * 0.75f + Noise(5, at, 20, 24) * 0.25f);
    return Grain(at) + 0.02f * Noise(6, at, 3, 4) + 0.012f * Noise(7, at, 28, 3) - 0.05f * worn;
}

float Cobbles(Vec2 at) {
    constexpr int kStones = 8;
    const Vec2 grid = at * static_cast<float>(kStones);
    float nearest = 9, second = 9, shade = 0;
    for (int neighbour = 0; neighbour < 9; ++neighbour) {
        const glm::ivec2 cell = glm::ivec2(grid) + glm::ivec2(neighbour % 3 - 1, neighbour / 3 - 1);
        // Only the hash wraps: cell -1 looks like cell 7, but its centre stays outside the tile,
        // where the distance needs it.
        const Vec3 stone = HashSigned3(HashMix((cell.x + kStones) % kStones, (cell.y + kStones) % kStones));
        const float distance = glm::distance(grid, Vec2(cell) + 0.5f + 0.28f * Vec2(stone));
        // Must precede the change of `nearest`, so that a beaten nearest becomes the second: after
        // 0.5, a distance of 0.3 leaves 0.3 and 0.5.
        second = std::min(second, std::max(nearest, distance));
        if (distance < nearest) {
            nearest = distance;
            shade = stone.z;
        }
    }
    // The two distances are equal midway between stones, so a small difference marks the joint.
    return Grain(at) + glm::mix(-0.17f, 0.03f + 0.06f * shade, glm::smoothstep(0.02f, 0.16f, second - nearest));
}

float Sand(Vec2 at) {
    const float ripple = std::sin(kTurn * (at.y * 9 + at.x * 3 + 0.7f * Noise(8, at, 4, 4)));
    const float grit = Noise(9, at, 128, 128);
    return Grain(at) + 0.022f * ripple * (0.55f + 0.45f * Noise(10, at, 3, 3)) - (grit > 0.93f ? 0.07f : 0);
}

float Water(Vec2 at) {
    const float wave = 0.6f * Noise(11, at, 6, 18) + 0.4f * Noise(12, at, 14, 36);
    return 0.06f * wave + 0.25f * glm::smoothstep(0.55f, 0.7f, wave);
}

struct Pattern {
    std::string_view Name;
    float Metres;
    float (*Brightness)(Vec2);
};

// Keep the order of SurfacePattern: SurfaceNamed and SurfaceMetres cast between index and enum
// value.
constexpr std::array<Pattern, kSurfaceCount> kPatterns{{
    {"plain", 1, [](Vec2) { return 0.0f; }},
    {"grain", 2.5f, Grain},
    {"plaster", 4, Plaster},
    {"brick", 2,
     [](Vec2 at) {
         return Grain(at) + Blocks(at, {6, 14}, 0.5f, 0.15f, 0.07f);
     }},
    {"stone", 3,
     [](Vec2 at) {
         return 1.5f * Grain(at) + Blocks(at, {4, 8}, 0.375f, 0.18f, 0.06f);
     }},
    {"planks", 2,
     [](Vec2 at) {
         return 0.04f * Noise(13, at, 5, 110) + Blocks(at, {1, 10}, 0.3f, 0.24f, 0.06f);
     }},
    {"ribs", 2,
     [](Vec2 at) {
         // The clamp flattens the wave wherever the sine passes 0.5 either way, which leaves broad
         // ribs with short slopes.
         return Grain(at) + 0.02f * Noise(14, at, 20, 2) + std::clamp(0.2f * std::sin(at.x * 8 * kTurn), -0.1f, 0.1f);
     }},
    {"panels", 4,
     [](Vec2 at) {
         return Grain(at) + 0.015f * Noise(15, at, 32, 2) + Blocks(at, {2, 3}, 0, 0.16f, 0.025f);
     }},
    {"tiles", 3,
     [](Vec2 at) {
         return Grain(at) + Blocks(at, {4, 4}, 0, 0.15f, 0.04f);
     }},
    {"cobbles", 2.5f, Cobbles},
    {"sand", 5, Sand},
    {"water", 16, Water},
}};

std::vector<std::uint8_t> PaintTiles() {
    std::vector<std::uint8_t> texels;
    for (const Pattern& pattern : kPatterns) {
        for (int i = 0; i < kSurfaceTexels * kSurfaceTexels; ++i) {
            const Vec2 at = (Vec2(i % kSurfaceTexels, i / kSurfaceTexels) + 0.5f) / static_cast<float>(kSurfaceTexels);
            // A brightness of 0 gives 128, -0.5 gives 64, and anything from about 1 up stops at
            // 255.
            texels.push_back(static_cast<std::uint8_t>(std::clamp(128 * (1 + pattern.Brightness(at)), 0.0f, 255.0f)));
        }
    }
    return texels;
}

} // namespace

std::optional<SurfacePattern> SurfaceNamed(std::string_view name) {
    const auto pattern = std::ranges::find(kPatterns, name, &Pattern::Name);
    if (pattern == kPatterns.end()) return std::nullopt;
    return static_cast<SurfacePattern>(pattern - kPatterns.begin());
}

float SurfaceMetres(SurfacePattern surface) {
    return kPatterns[static_cast<std::size_t>(surface)].Metres;
}

const std::vector<std::uint8_t>& SurfaceTiles() {
    static const std::vector<std::uint8_t> tiles = PaintTiles();
    return tiles;
}

} // namespace redoubt
