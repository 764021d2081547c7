/*
 * Builds polygon shapes and their collider boxes from a few measurements. Most makers turn their
 * input into rings of points and hand these to `Skin`, which joins neighbouring rings with quads,
 * closes the ends if asked and fits one box around everything. Round shapes, rocks and tubes then
 * replace that box with solids of their own, while flat and sheet shapes skip the rings and get no
 * solids. Faces refer to points by index, so rings that are joined need equal lengths and matching
 * order. `LayAlong` comes after a maker, because the makers build upright.
 */
#include "platform/render/model/Shape.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "platform/render/Mesh.h"
#include "platform/render/model/Outline.h"

namespace redoubt {
namespace {

constexpr float kWideEnoughForOctagon = 1.2f;
constexpr float kRockSolidShare = 0.78f;

/// A closed loop of points, counter-clockwise in (x, z).
using Ring = std::vector<Vec3>;

MeshBounds BoundsOf(const Shape& shape) {
    MeshBounds bounds;
    for (const Vec3& point : shape.Points) bounds.Add(point);
    return bounds;
}

Mat4 UnitCubeTo(const Vec3& center, const Vec3& size) {
    return glm::scale(glm::translate(Mat4(1), center), size);
}

void FitBox(Shape& shape) {
    const MeshBounds bounds = BoundsOf(shape);
    shape.Solids = {UnitCubeTo(bounds.Center(), bounds.Size())};
}

/// Four crossed slabs make up an octagon exactly.
void FitOctagon(Shape& shape) {
    const MeshBounds bounds = BoundsOf(shape);
    if (bounds.Size().x < kWideEnoughForOctagon) return FitBox(shape);
    shape.Solids.clear();
    for (int slab = 0; slab < 4; ++slab) {
        // The turn happens inside the unit cube, before the bounds stretch it, so an oval plan
        // gets an octagon squashed to match. A slab as long as the octagon is wide needs
        // tan(22.5°) = 0.41 of that as its depth, which is the length of one side.
        const Mat4 turned = glm::rotate(UnitCubeTo(bounds.Center(), bounds.Size()), slab * kPi / 4, {0, 1, 0});
        shape.Solids.push_back(glm::scale(turned, {1, 1, std::tan(kPi / 8)}));
    }
}

// `Size` is the full diameter through the corners. The default phase of half a side turns flats
// toward the axes when `sides` is a multiple of four: with 4 sides the first corner lies at 45 -
// 90 = -45 degrees.
Ring EllipseRing(const ShapeSection& section, int sides, float phase = 0.5f) {
    Ring ring;
    for (int side = 0; side < sides; ++side) {
        const float angle = (side + phase) * 2 * kPi / sides - kPi / 2;
        const Vec2 point = section.Offset + Vec2(std::cos(angle), std::sin(angle)) * section.Size * 0.5f;
        ring.emplace_back(point.x, section.Y, point.y);
    }
    return ring;
}

Ring RingAt(std::span<const Vec2> outline, float y) {
    Ring ring;
    for (const Vec2 point : outline) ring.emplace_back(point.x, y, point.y);
    return ring;
}

/// How far a rectangle's corners are cut back when `cut` is asked for; a narrow one is cut less.
float RectangleCut(const ShapeSection& section, float cut) {
    return std::min({cut, section.Size.x * 0.45f, section.Size.y * 0.45f});
}

/// Always eight points, so that cut and uncut rings can be joined.
Ring RectangleRing(const ShapeSection& section, float cut) {
    const Vec2 outer = section.Size * 0.5f;
    // Without a cut, `inner` equals `outer` and the eight points coincide in pairs, which
    // `AddFace` reduces to four corners.
    const Vec2 inner = outer - RectangleCut(section, cut);
    std::vector<Vec2> outline{{outer.x, -inner.y}, {outer.x, inner.y}, {inner.x, outer.y}, {-inner.x, outer.y}};
    // The other half mirrors the first through the origin, so the offset may be added only
    // afterwards.
    for (int i = 0; i < 4; ++i) outline.push_back(-outline[i]);
    for (Vec2& point : outline) point += section.Offset;
    return RingAt(outline, section.Y);
}

// Reversing both lists flips the winding, and each cut is renumbered to follow its corner. With 4
// corners, the triangle {0, 1, 2} becomes {1, 2, 3}, which names the same three points backwards.
void TurnOver(Shape::Face& face) {
    std::ranges::reverse(face.Corners);
    std::ranges::reverse(face.Cuts);
    for (std::uint32_t& cut : face.Cuts) cut = static_cast<std::uint32_t>(face.Corners.size()) - 1 - cut;
}

/// Leaves out corners that coincide with their neighbour, and the face if too few remain.
void AddFace(Shape& shape, std::vector<std::uint32_t> corners) {
    // The comparison is exact, so rings close to a tip only if their width is exactly 0. A quad
    // with one edge on such a tip stays as a triangle.
    const auto same = [&](std::uint32_t a, std::uint32_t b) { return shape.Points[a] == shape.Points[b]; };
    corners.erase(std::unique(corners.begin(), corners.end(), same), corners.end());
    if (same(corners.front(), corners.back())) corners.pop_back();
    if (corners.size() >= 3) shape.Faces.push_back({std::move(corners)});
}

/// Joins rings of equal length, bottom first. The caps come last: bottom, then top.
Shape Skin(const std::vector<Ring>& rings, bool capped) {
    Shape shape;
    for (const Ring& ring : rings) shape.Points.insert(shape.Points.end(), ring.begin(), ring.end());
    const auto count = static_cast<std::uint32_t>(rings.front().size());
    const auto total = static_cast<std::uint32_t>(shape.Points.size());
    for (std::uint32_t low = 0; low + count < total; low += count)
        for (std::uint32_t i = 0; i < count; ++i)
            AddFace(shape, {low + i, low + count + i, low + count + (i + 1) % count, low + (i + 1) % count});
    if (capped) {
        std::vector<std::uint32_t> bottom, top;
        for (std::uint32_t i = 0; i < count; ++i) {
            bottom.push_back(i);
            // Counting down gives the top cap the opposite winding to the bottom one.
            top.push_back(total - 1 - i);
        }
        AddFace(shape, bottom);
        AddFace(shape, top);
    }
    FitBox(shape);
    return shape;
}

Shape::Face BottomFace(std::span<const Vec2> outline, std::uint32_t firstPoint) {
    Shape::Face face{{}, CutIntoTriangles(outline)};
    for (std::uint32_t i = 0; i < outline.size(); ++i) face.Corners.push_back(firstPoint + i);
    return face;
}

} // namespace

// Exchanging two axes mirrors the shape, so every face must be turned over to keep its front
// outside; axis 1 returns early because nothing is mirrored then. Solids are exchanged on both
// sides: the left factor moves the box, and the right one swaps the cube's own axes, so the two
// reflections cancel and no solid ends up mirrored.
void Shape::LayAlong(int axis) {
    if (axis == 1) return;
    Mat4 exchange(1);
    std::swap(exchange[1], exchange[axis]);
    for (Vec3& point : Points) std::swap(point.y, point[axis]);
    for (Face& face : Faces) TurnOver(face);
    for (Mat4& solid : Solids) solid = exchange * solid * exchange;
    std::swap(Jitter.y, Jitter[axis]);
}

// Points decide if there are any. A shape with solids alone is measured by those, and one with
// neither gives 0.
float Shape::Bottom() const {
    MeshBounds bounds = BoundsOf(*this);
    if (bounds.Empty())
        for (const Mat4& solid : Solids) bounds.Add({Vec3(-0.5f), Vec3(0.5f)}, solid);
    return bounds.Empty() ? 0 : bounds.Min.y;
}

Shape BoxShape(const Vec3& size, float bevel, Vec2 taper, Vec2 lean) {
    // Staying below half of the smallest side keeps the lower bevel ring under the upper one and
    // the inset plan from vanishing.
    bevel = std::min(bevel, std::min({size.x, size.y, size.z}) * 0.45f);
    const auto ring = [&](float height, float inset, float cut) {
        const float share = height / size.y;
        // Taper and lean grow with height. For a size of 2 by 4 by 2 and a taper of 0.5, the plan
        // is 2 wide at the bottom, 1.5 halfway up and 1 at the top.
        const Vec2 plan = Vec2(size.x, size.z) * glm::mix(Vec2(1), taper, share);
        return RectangleRing({height - size.y / 2, glm::max(plan - 2 * inset, 0.0f), lean * share}, cut);
    };
    if (bevel <= 0) return Skin({ring(0, 0, 0), ring(size.y, 0, 0)}, true);
    Shape shape =
        Skin({ring(0, bevel, 0), ring(bevel, 0, bevel), ring(size.y - bevel, 0, bevel), ring(size.y, bevel, 0)}, true);
    shape.Bevel = bevel;
    return shape;
}

Shape LatheShape(std::span<const Vec2> profile, int sides, bool capped) {
    std::vector<Ring> rings;
    for (const Vec2 point : profile) rings.push_back(EllipseRing({point.y, Vec2(point.x * 2)}, sides));
    Shape shape = Skin(rings, capped);
    FitOctagon(shape);
    return shape;
}

Shape CylinderShape(float radius, float topRadius, float height, int sides, float bevel) {
    const float half = height / 2;
    // The limits keep the bevel rings in order and the bottom radius from going negative. A
    // cylinder of radius 1, height 2 and bevel 0.1 gets the profile (0.9, -1), (1, -0.9), (1,
    // 0.9), (0.9, 1).
    bevel = std::min({bevel, half * 0.9f, radius * 0.9f});
    std::vector<Vec2> profile{{radius, -half}, {topRadius, half}};
    if (bevel > 0)
        profile = {{radius - bevel, -half},
                   {radius, bevel - half},
                   {topRadius, half - bevel},
                   {std::max(topRadius - bevel, 0.0f), half}};
    Shape shape = LatheShape(profile, sides, true);
    shape.Bevel = std::max(bevel, 0.0f);
    return shape;
}

Shape SphereShape(const Vec3& radii, int sides, bool half) {
    // This is a quarter of `sides`, rounded to the nearest whole number. With 8 sides there are 2
    // steps, so rings lie at -90, -45, 0, 45 and 90 degrees; a half sphere starts at 0, with its
    // flat side at y = 0.
    const int steps = std::max((sides + 2) / 4, 1);
    std::vector<Ring> rings;
    for (int step = half ? 0 : -steps; step <= steps; ++step) {
        const float angle = step * kPi / 2 / steps;
        // A computed cosine of 90 degrees is not exactly 0, and the pole's points would then fail
        // to merge in `AddFace`.
        const float width = std::abs(step) == steps ? 0 : 2 * std::cos(angle);
        rings.push_back(EllipseRing({radii.y * std::sin(angle), Vec2(radii.x, radii.z) * width}, sides));
    }
    Shape shape = Skin(rings, true);
    FitOctagon(shape);
    return shape;
}

Shape RockShape(const Vec3& size, int sides, float rough) {
    constexpr float kProfile[][2] = {{0.85f, -0.5f}, {1, -0.15f}, {0.68f, 0.28f}, {0, 0.5f}};
    std::vector<Ring> rings;
    // Each ring is turned 0.4 of a side further than the one below, so the edges do not line up.
    // The last has no width and closes the top.
    for (const auto& [width, y] : kProfile)
        rings.push_back(EllipseRing({y * size.y, Vec2(size.x, size.z) * width}, sides, -0.4f * rings.size()));
    Shape shape = Skin(rings, true);
    shape.Jitter = size * rough * 0.5f;
    // The foot reaches down by as much as it may stray up, so that no copy floats.
    for (int side = 0; side < sides; ++side) shape.Points[side].y -= shape.Jitter.y;
    // The box shrinks toward the foot, not the centre: for a height of 2 its centre is at -0.22,
    // and it reaches from -1 to 0.56.
    shape.Solids = {UnitCubeTo({0, size.y * (kRockSolidShare - 1) / 2, 0}, size * kRockSolidShare)};
    return shape;
}

Shape LoftShape(std::span<const ShapeSection> sections, int sides, float bevel) {
    std::vector<Ring> rings;
    for (const ShapeSection& section : sections)
        rings.push_back(sides > 0 ? EllipseRing(section, sides) : RectangleRing(section, bevel));
    // `Skin` needs the lowest ring first, or the faces would point inward. Only the two end
    // sections are compared, so those between must already be in order.
    if (sections.front().Y > sections.back().Y) std::ranges::reverse(rings);
    Shape shape = Skin(rings, true);
    if (sides == 0)
        for (const ShapeSection& section : sections) shape.Bevel = std::max(shape.Bevel, RectangleCut(section, bevel));
    return shape;
}

Shape ExtrudedShape(std::vector<Vec2> outline, float depth, float bevel) {
    TidyOutline(outline);
    const float half = depth / 2;
    bevel = std::min(bevel, half * 0.9f);
    std::vector<Ring> rings{RingAt(outline, bevel - half), RingAt(outline, half - bevel)};
    if (bevel > 0) {
        // The inset must keep the number and order of points, because `Skin` pairs them by index
        // and the end faces below reuse the triangles cut from the full outline.
        const std::vector<Vec2> inset = InsetOutline(outline, bevel);
        rings = {RingAt(inset, -half), rings[0], rings[1], RingAt(inset, half)};
    }
    // The caps of `Skin` are fans, which fail on an outline with hollows, so the ends are added
    // here with their own cuts.
    Shape shape = Skin(rings, false);
    shape.Faces.push_back(BottomFace(outline, 0));
    shape.Faces.push_back(BottomFace(outline, static_cast<std::uint32_t>(shape.Points.size() - outline.size())));
    TurnOver(shape.Faces.back());
    shape.Bevel = std::max(bevel, 0.0f);
    return shape;
}

Shape FlatShape(std::vector<Vec2> outline) {
    TidyOutline(outline);
    Shape shape;
    shape.Points = RingAt(outline, 0);
    shape.Faces.push_back(BottomFace(outline, 0));
    TurnOver(shape.Faces.back());
    return shape;
}

Shape TubeShape(std::span<const Vec3> path, std::span<const float> radii, int sides) {
    std::vector<Ring> rings;
    std::vector<Mat4> solids;
    Quat frame(1, 0, 0, 0);
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The last point has no leg of its own and reuses the one before, which leaves its ring
        // square to the tube. The path must hold at least two points, or the subtraction wraps
        // around.
        const std::size_t leg = std::min(i, path.size() - 2);
        const Vec3 step = path[leg + 1] - path[leg];
        if (glm::length(step) == 0) throw std::invalid_argument("two points in a row are the same");
        const Vec3 after = glm::normalize(step);
        const Vec3 before = i == 0 ? after : frame * Vec3(0, 1, 0);
        // Each turn builds on the last frame and only covers the angle between two legs, so the
        // ring does not start afresh at every bend.
        frame = FromToRotation(frame * Vec3(0, 1, 0), after) * frame;
        // Sliding the ring along the new leg onto the plane between both legs mitres the bend.
        const Vec3 between = before + after;
        Ring ring = EllipseRing({0, Vec2(radii[i] * 2)}, sides);
        for (Vec3& point : ring) {
            const Vec3 out = frame * point;
            // The result is perpendicular to `between`. In a right-angled bend from y to x, the
            // offset (0, r, 0) becomes (-r, r, 0). The floor of 0.3 limits how far a very sharp
            // bend stretches the ring.
            point = path[i] + out - after * (glm::dot(out, between) / std::max(glm::dot(after, between), 0.3f));
        }
        rings.push_back(std::move(ring));
        const Vec3 size(radii[i] * 2, glm::length(step), radii[i] * 2);
        // Each leg gets one box, as wide as the tube at the leg's first point, so the last point
        // adds none.
        if (leg == i)
            solids.push_back(glm::scale(glm::translate(Mat4(1), path[i] + step / 2.0f) * glm::mat4_cast(frame), size));
    }
    Shape shape = Skin(rings, true);
    shape.Solids = std::move(solids);
    return shape;
}

// The corners form a fan around the first, with every triangle added in both windings so that the
// sheet has two fronts. Four corners give four faces.
Shape SheetShape(std::vector<Vec3> corners) {
    Shape shape;
    shape.Points = std::move(corners);
    for (std::uint32_t i = 2; i < shape.Points.size(); ++i) {
        shape.Faces.push_back({{0, i - 1, i}});
        shape.Faces.push_back({{0, i, i - 1}});
    }
    return shape;
}

} // namespace redoubt
