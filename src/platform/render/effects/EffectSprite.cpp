/*
 * Paints all effect sprites into one square atlas and finds a tight eight-cornered outline for
 * each. PaintEffectAtlas runs through kKinds, calls each entry's Paint function for every texel of
 * its cell, and feeds the places that have ink to a Reach, which yields the outline.
 * EffectSpriteUv gives the box of a sprite within the same atlas. Both rely on CellCorner and on
 * the gutter, so that the painted range -1..1 matches the box exactly.
 */
#include "platform/render/effects/EffectSprite.h"

#include <algorithm>

#include "platform/render/Noise.h"

namespace redoubt {
namespace {

constexpr int kCell = 128;
// Also the number of rows, as the atlas is square: there is room for 16 sprites.
constexpr int kColumns = 4;
/// Texels left round each sprite, so that filtering does not reach its neighbour.
constexpr int kGutter = 2;

// A sprite maps a place (-1..1 each way) to a brightness and an opacity.

float Inside(float distance, float edge, float softness = 0.03f) {
    // Fully 1 up to `edge - softness`, one half at the edge and 0 from `edge + softness`.
    return 1 - glm::smoothstep(edge - softness, edge + softness, distance);
}

float Glow(float distance) {
    return Clamp01(1 - distance) * Clamp01(1 - distance);
}

/// -1..1, changing `lumps` times round the middle.
float Ragged(std::uint32_t seed, Vec2 at, int lumps) {
    // The angle spans `lumps` noise cells and the noise repeats after as many, so the outline
    // closes where atan2 jumps from pi to -pi.
    return ValueNoise(seed, {std::atan2(at.y, at.x) / (2 * kPi) * lumps, 0}, {lumps, 1});
}

Vec2 Smoke(Vec2 at) {
    // Overlapping balls, each brighter in its middle.
    float depth = 0.55f - glm::length(at);
    for (int ball = 0; ball < 7; ++ball) {
        const float angle = (ball + 0.3f * HashSigned(1, ball)) * 2 * kPi / 7,
                    radius = 0.3f + 0.09f * HashSigned(2, ball);
        // Depth is positive inside a ball, and the greatest depth wins, which joins the balls into
        // one shape.
        depth = std::max(depth, radius - glm::distance(at, Vec2(std::cos(angle), std::sin(angle)) * 0.5f));
    }
    depth += 0.03f * ValueNoise(2, at * 6.0f);
    // Opacity is full from a depth of 0.19 and gone at -0.07.
    return {0.84f + 0.16f * Ease(depth * 3), Inside(-depth, -0.06f, 0.13f)};
}

Vec2 Star(Vec2 at) {
    // Positive only near the axes, which draws four thin arms: (0.64, 0) gives 0.2, but (0.25,
    // 0.25) already gives 0.
    const float rays = Clamp01(1 - std::sqrt(std::abs(at.x)) - std::sqrt(std::abs(at.y)));
    return {1, Clamp01(5 * rays + 0.6f * Glow(glm::length(at) * 1.4f))};
}

Vec2 Flash(Vec2 at) {
    // Runs from 1 to 0 and back seven times round the circle; squaring it below narrows the
    // spikes.
    const float spike = std::abs(glm::fract(std::atan2(at.y, at.x) / (2 * kPi) * 7) * 2 - 1);
    const float reach = 0.34f + spike * spike * (0.48f + 0.16f * Ragged(3, at, 7));
    return {1, Clamp01(2.2f * Clamp01(1 - glm::length(at) / reach) + 0.5f * Glow(glm::length(at)))};
}

Vec2 Shard(Vec2 at) {
    // Each term is the distance past one side of a triangle, and the largest decides, so a point
    // is inside only when it is within all three.
    const float distance = std::max({-at.y - 0.25f * at.x, 0.9f * at.x + 0.6f * at.y, -1.1f * at.x + 0.5f * at.y});
    return {at.x > 0.2f * at.y ? 0.8f : 1, Inside(distance, 0.45f)};
}

Vec2 Hole(Vec2 at) {
    const float core = Inside(glm::length(at), 0.3f + 0.04f * Ragged(4, at, 7));
    return {1 - 0.6f * core, std::max(core, 0.45f * Inside(glm::length(at), 0.62f + 0.25f * Ragged(5, at, 13), 0.1f))};
}

Vec2 Splat(Vec2 at) {
    return {1, Inside(glm::length(at) + 0.16f * ValueNoise(6, at * 7.0f), 0.58f + 0.17f * Ragged(7, at, 11), 0.09f)};
}

struct SpriteKind {
    std::string_view Name;
    Vec2 (*Paint)(Vec2);
};

// Keep the order of EffectSprite, whose values index this table; the assertion below checks the
// count but not the order.
constexpr SpriteKind kKinds[] = {
    {"soft", [](Vec2 at) { return Vec2(1, Glow(glm::length(at))); }},
    {"blob", [](Vec2 at) { return Vec2(1, Inside(glm::length(at), 0.6f, 0.4f)); }},
    {"smoke", Smoke},
    {"spark", [](Vec2 at) { return Vec2(1, Clamp01(3 * Glow(glm::length(at)))); }},
    {"star", Star},
    {"flash", Flash},
    {"ring", [](Vec2 at) { return Vec2(1, Inside(std::abs(glm::length(at) - 0.88f), 0.06f)); }},
    {"disc", [](Vec2 at) { return Vec2(1, Inside(glm::length(at), 0.96f, 0.02f)); }},
    {"square", [](Vec2) { return Vec2(1); }},
    {"shard", Shard},
    {"hole", Hole},
    {"splat", Splat},
    {"beam", [](Vec2 at) { return Vec2(1, Clamp01(1.8f * Glow(std::abs(at.x)))); }},
    {"tracer",
     [](Vec2 at) {
         // Fades evenly to nothing at the bottom, and the last factor rounds off the top between
         // 0.84 and 1.
         return Vec2(1, Clamp01(1.8f * Glow(std::abs(at.x))) * (at.y + 1) / 2 * Inside(at.y, 0.92f, 0.08f));
     }},
};

static_assert(std::size(kKinds) == kEffectSpriteCount);

/// The farthest that a sprite's ink reaches in each of the outline's eight directions, one texel further for the
/// filter, and at most to the edge of the box (-1..1 each way).
class Reach {
public:
    Reach() {
        // Minus infinity lets the first ink set every direction, and afterwards still tells
        // Limited that there was none.
        for (std::size_t k = 0; k < kDirections.size(); ++k) reach_[k] = -kInfinity;
    }

    void Add(Vec2 at) {
        for (std::size_t k = 0; k < kDirections.size(); ++k)
            reach_[k] = std::max(reach_[k], glm::dot(at, kDirections[k]) + kTexel * Sideways(k));
    }

    /// The corner between each direction's edge and the next one's.
    SpriteOutline Outline() const {
        SpriteOutline outline;
        for (std::size_t k = 0; k < kDirections.size(); ++k) {
            const std::size_t next = (k + 1) % kDirections.size();
            // Each row is one edge's direction, so the inverse finds the point that lies on both
            // edges. With limits of 1 and 1 for the first two directions the corner is (1, 0.414),
            // which becomes (1, 0.707) in the outline's 0..1 range.
            const glm::mat2 edges = glm::transpose(glm::mat2(kDirections[k], kDirections[next]));
            const Vec2 corner = glm::inverse(edges) * Vec2(Limited(k), Limited(next));
            outline[k] = glm::clamp((corner + 1.0f) / 2.0f, 0.0f, 1.0f);
        }
        return outline;
    }

private:
    static constexpr float kTexel = 1.0f / (kCell / 2.0f - kGutter);
    static constexpr float kDiagonal = 0.70710678f;
    static constexpr std::array<Vec2, 8> kDirections{{{1, 0},
                                                      {kDiagonal, kDiagonal},
                                                      {0, 1},
                                                      {-kDiagonal, kDiagonal},
                                                      {-1, 0},
                                                      {-kDiagonal, -kDiagonal},
                                                      {0, -1},
                                                      {kDiagonal, -kDiagonal}}};

    /// How far one texel each way reaches that way, in texels.
    static float Sideways(std::size_t k) { return std::abs(kDirections[k].x) + std::abs(kDirections[k].y); }
    /// Within the box: a slanting edge goes no farther than the corner of its neighbours. A sprite with no ink keeps
    /// its whole box.
    float Limited(std::size_t k) const {
        // Even directions are the box's sides and stop at 1. Odd ones ask their two even
        // neighbours, so the recursion ends after one step; with both at 1 the limit is 1.414, the
        // box's own corner.
        const float most = k % 2 == 0 ? 1 : (Limited(k - 1) + Limited((k + 1) % kDirections.size())) * kDiagonal;
        return reach_[k] == -kInfinity ? most : std::min(reach_[k], most);
    }

    std::array<float, 8> reach_{};
};

glm::ivec2 CellCorner(int sprite) {
    // Sprite 13 lies in column 1 of row 3, at texel (128, 384).
    return glm::ivec2(sprite % kColumns, sprite / kColumns) * kCell;
}

} // namespace

std::optional<EffectSprite> EffectSpriteNamed(std::string_view name) {
    const auto kind = std::ranges::find(kKinds, name, &SpriteKind::Name);
    if (kind == std::end(kKinds)) return std::nullopt;
    return static_cast<EffectSprite>(kind - kKinds);
}

EffectAtlas PaintEffectAtlas() {
    Image atlas(kCell * kColumns, kCell * kColumns);
    EffectAtlas painted;
    for (int sprite = 0; sprite < std::ssize(kKinds); ++sprite) {
        Reach ink;
        for (int i = 0; i < kCell * kCell; ++i) {
            const glm::ivec2 texel(i % kCell, i / kCell), place = CellCorner(sprite) + texel;
            // Texels 2 to 125 fall within -1..1; the gutter is painted too, slightly beyond that
            // range, so filtering at the edge meets the sprite's own continuation.
            const Vec2 at = (Vec2(texel) + 0.5f - kCell / 2.0f) / (kCell / 2.0f - kGutter);
            const Vec2 paint = kKinds[sprite].Paint(at);
            const Pixel pixel = ToPixel({paint.x, paint.x, paint.x, paint.y});
            atlas.At(place.x, place.y) = pixel;
            // Tests the stored alpha, so opacity too faint to survive the conversion does not
            // widen the outline.
            if (pixel.a > 0) ink.Add(at);
        }
        painted.Outlines[sprite] = ink.Outline();
    }
    painted.Texture = std::make_shared<Texture>(std::move(atlas));
    return painted;
}

Canvas::Box EffectSpriteUv(EffectSprite sprite) {
    const Vec2 corner = CellCorner(static_cast<int>(sprite));
    constexpr float kSize = kCell * kColumns;
    // Leaves the gutter out: for sprite 0 the box runs from 2 / 512 to 126 / 512.
    return {(corner + float{kGutter}) / kSize, (corner + float{kCell - kGutter}) / kSize};
}

} // namespace redoubt
