/*
 * Draws a picture as a grid of three by three cells, whichever kind it is. `Draw` settles the
 * size, fetches the picture and builds the grid: sliced for a vector picture with borders,
 * otherwise whole. `DrawGrid` then flips the grid's lines and works out the fill, and `DrawCells`
 * sends the cells to the painter with the cuts that shape them.
 */
#include "platform/widgets/Sprite.h"

#include <array>
#include <cmath>

#include "platform/widgets/art/Painter.h"

namespace redoubt {
namespace {

/// The lines that divide a picture into nine cells, from the bottom left, in the widget and in the texture.
struct Grid {
    std::array<Vec2, 4> Lines;
    std::array<Vec2, 4> Uvs;
};

Grid WholeGrid(Vec2 min, Vec2 max, const Rect& uv) {
    // Doubled lines give the outer rows and columns no size, which leaves the middle cell to hold
    // the whole picture.
    return {{min, min, max, max}, {uv.Min(), uv.Min(), uv.Max(), uv.Max()}};
}

Grid SlicedGrid(const Painter& painter, const Patch& patch, const Svg& svg) {
    const Vec2 min = painter.Snap({0, 0});
    const Vec2 max = painter.Snap(painter.Size());
    const auto [low, high] = svg.Borders().value_or(Slices{}).InTexels(svg.Size(), patch.Pixels);
    // How many times the borders fit into the widget along each axis. The lower limit avoids a
    // division by 0 where there are none.
    const Vec2 room = (max - min) * painter.Resolution() / glm::max(low + high, 1e-3f);
    // One texel per pixel, or less when the borders do not fit: borders of 24 and 24 texels in 24
    // pixels are drawn at half size, on both axes alike so that corners keep their shape.
    const float unitsPerTexel = std::min({1.0f, room.x, room.y}) / painter.Resolution();
    const Vec2 texel = patch.Uv.Size() / patch.Pixels;
    return {{min, min + low * unitsPerTexel, max - high * unitsPerTexel, max},
            {patch.Uv.Min(), patch.Uv.Min() + low * texel, patch.Uv.Max() - high * texel, patch.Uv.Max()}};
}

/// The convex pieces of a box that a fill leaves, each as the cuts that make it.
std::vector<std::vector<Cut>> FilledPieces(FillMode fill, float amount, const Rect& box) {
    // Where a straight fill ends, counted from the left or bottom here and from the right or top
    // below. A cut is a point and a direction toward the part that stays.
    const Vec2 fromMin = Lerp(box.Min(), box.Max(), amount);
    const Vec2 fromMax = Lerp(box.Max(), box.Min(), amount);
    switch (fill) {
    case FillMode::FromLeft: return {{{fromMin, {-1, 0}}}};
    case FillMode::FromRight: return {{{fromMax, {1, 0}}}};
    case FillMode::FromBottom: return {{{fromMin, {0, -1}}}};
    case FillMode::FromTop: return {{{fromMax, {0, 1}}}};
    default: break;
    }
    const float side = fill == FillMode::Clockwise ? 1 : -1;
    const float angle = 2 * kPi * amount;
    const Cut firstHalf{box.Centre(), {side, 0}};
    const Cut secondHalf{box.Centre(), {-side, 0}};
    // The edge that sweeps round the centre. Clockwise at 0.25 its direction is {0, 1}, which
    // keeps the top and, with the right half, leaves the top right quarter.
    const Cut behindHand{box.Centre(), {-side * std::cos(angle), std::sin(angle)}};
    // Past one half the shape is no longer convex, so the first half is drawn whole and the sweep
    // cuts the second.
    if (amount <= 0.5f) return {{firstHalf, behindHand}};
    return {{firstHalf}, {secondHalf, behindHand}};
}

void DrawCells(Painter& painter, const Patch& patch, const Grid& grid, Color tint, std::span<const Cut> cuts) {
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            // Only the middle row and column stretch.
            painter.Even = patch.EvenMiddle && glm::bvec2(x == 1, y == 1);
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Between({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
            };
            painter.Box(patch.Picture, cell(grid.Lines), cell(grid.Uvs), tint, cuts);
        }
    }
    // Reset so that what is drawn next with this painter does not inherit it.
    painter.Even = glm::bvec2(false);
}

/// `box` is the whole picture's, which flips and fills follow even where the grid leaves out its clear margins.
void DrawGrid(Painter& painter, const Sprite& sprite, const Patch& patch, Grid grid, const Rect& box) {
    for (Vec2& line : grid.Lines) {
        // In a box from 0 to 100, a line at 20 moves to 80. The lines then run backward while the
        // texture's do not, which mirrors the picture. Cuts come from the unflipped box, so a fill
        // from the left still starts at the left.
        if (sprite.FlipX) line.x = 2 * box.Centre().x - line.x;
        if (sprite.FlipY) line.y = 2 * box.Centre().y - line.y;
    }
    const float amount = sprite.Fill == FillMode::None ? 1 : Clamp01(sprite.FillAmount);
    painter.Blend = sprite.Additive ? CanvasBlend::Additive : CanvasBlend::Alpha;
    // A full picture needs no cuts, and an amount of 0 draws nothing.
    if (amount == 1) {
        DrawCells(painter, patch, grid, sprite.Tint, {});
    } else if (amount > 0) {
        for (const auto& cuts : FilledPieces(sprite.Fill, amount, box)) {
            DrawCells(painter, patch, grid, sprite.Tint, cuts);
        }
    }
}

} // namespace

void Sprite::Draw(Painter& painter) {
    const std::string& name = ShownSprite();
    const Vec2 room = painter.Size();
    if (name.empty() || room.x <= 0 || room.y <= 0) return;
    if (name == kSolidSprite) {
        // A hairline stays at least one pixel thick.
        const Vec2 least = glm::max(room, 1 / painter.Resolution());
        const Grid grid = WholeGrid(painter.Snap({0, 0}), painter.Snap(least), {});
        return DrawGrid(painter, *this, Patch{}, grid, Between(grid.Lines.front(), grid.Lines.back()));
    }
    const SpriteSource* source = painter.Art().Sprites().Find(name);
    if (!source) return;

    const bool isSliced = source->Vector && source->Vector->Borders();
    // A picture of 200 by 100 in a box of 100 by 100 is scaled by 0.5, to 100 by 50.
    const Vec2 fitted = source->Size * std::min(room.x / source->Size.x, room.y / source->Size.y);
    // A sliced picture is rasterised at its own size whatever the box, since the grid does the
    // stretching; `KeepAspect` has no effect on it.
    const Vec2 size = isSliced ? source->Size : KeepAspect || source->Icon ? fitted : room;
    const Vec2 pixels = glm::max(glm::round(size * painter.Resolution()), 1.0f);
    const Patch& patch = painter.Art().SpriteAt(*source, pixels);
    if (!patch.Picture) return;
    if (isSliced) {
        const Grid grid = SlicedGrid(painter, patch, *source->Vector);
        return DrawGrid(painter, *this, patch, grid, Between(grid.Lines.front(), grid.Lines.back()));
    }

    // Taken back from the rounded pixels, so the box spans a whole number of them; snapping its
    // corner then lines it up with the screen's.
    const Vec2 shown = pixels / painter.Resolution();
    const Vec2 corner = painter.Snap((room - shown) / 2.0f);
    const Rect box = Between(corner, corner + shown);
    const auto [opaque, uv] = patch.OpaquePart(box);
    DrawGrid(painter, *this, patch, WholeGrid(opaque.Min(), opaque.Max(), uv), box);
}

} // namespace redoubt
