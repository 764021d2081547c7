/*
 * Turns a node of a model file into a `Shape`. A table links each shape key to its reader, its
 * default axis and the other fields it takes. `ReadShape` finds the kind, lets the reader check
 * the values and call a maker, then lays the upright result along the axis and adds jitter.
 * Readers whose sizes or outlines are written in the node's axes must therefore exchange them
 * beforehand, so that the final turn puts them right.
 */
#include "platform/render/model/ShapeReader.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/model/Reading.h"

namespace redoubt {
namespace {

constexpr int kMostSides = 64;

// The range applies only to a written value. A loft falls back to 0, which selects rectangles and
// cannot be written out.
int Sides(const JsonField& node, int fallback) {
    return node.Has("sides") ? ReadCount(node["sides"], 3, kMostSides) : fallback;
}

float Bevel(const JsonField& node) {
    return std::max(node.Get("bevel", 0.0f), 0.0f);
}

/// A size in the node's axes, as the upright shape needs it before it is laid along `axis`.
Vec3 UprightSize(const JsonField& field, int axis) {
    Vec3 size = ReadSpread<Vec3>(field);
    if (std::min({size.x, size.y, size.z}) <= 0) field.Fail("every size must be above 0");
    // `LayAlong` later makes the same exchange and so restores the order. With axis 2, a size of
    // (1, 2, 3) is built as (1, 3, 2) and ends up as (1, 2, 3) again.
    std::swap(size.y, size[axis]);
    return size;
}

/// Seen along x, an outline is written (z, y).
Vec2 InPlan(Vec2 point, int axis) {
    // The makers take (x, z), and laying along x then swaps x with y, so the written y has to go
    // in as x.
    return axis == 0 ? Vec2(point.y, point.x) : point;
}

Shape ReadBox(const JsonField& node, const JsonField& value, int axis, float bevel) {
    const Vec2 taper = node.Has("taper") ? ReadSpread<Vec2>(node["taper"]) : Vec2(1);
    return BoxShape(UprightSize(value, axis), bevel, taper, node.Get("lean", Vec2(0)));
}

Shape ReadCylinder(const JsonField& node, const JsonField& value, int, float bevel) {
    const auto size = value.As<Vec2>();
    // A radius of 0 is allowed and gives a shape that starts in a point; `top` follows the radius
    // unless it is set.
    if (size.x < 0 || size.y <= 0) value.Fail("expected a radius, and a height above 0");
    return CylinderShape(size.x, node.Get("top", size.x), size.y, Sides(node, 8), bevel);
}

Shape ReadSphere(const JsonField& node, const JsonField& value, int axis, float) {
    return SphereShape(UprightSize(value, axis), Sides(node, 8), node.Get("half", false));
}

Shape ReadLathe(const JsonField& node, const JsonField& value, int, float) {
    return LatheShape(ReadPoints<Vec2>(value, 2), Sides(node, 8), !node.Get("open", false));
}

Shape ReadLoft(const JsonField& node, const JsonField& value, int, float bevel) {
    std::vector<ShapeSection> sections;
    for (const JsonField& item : value.Items()) {
        std::vector<float> row = ReadNumbers(item, 3, 5);
        // A row holds y, width and depth, then an optional offset in x and z. Padding with zeros
        // turns [1, 2, 3] into a section at y = 1, 2 by 3 in size and not offset.
        row.resize(5);
        sections.push_back({row[0], {row[1], row[2]}, {row[3], row[4]}});
    }
    if (sections.size() < 2) value.Fail("expected at least 2 sections");
    return LoftShape(sections, Sides(node, 0), bevel);
}

Shape ReadExtrusion(const JsonField& node, const JsonField& value, int axis, float bevel) {
    std::vector<Vec2> outline = ReadPoints<Vec2>(value, 3);
    for (Vec2& point : outline) point = InPlan(point, axis);
    return ExtrudedShape(std::move(outline), ReadPositive(node["depth"]), bevel);
}

Shape ReadTube(const JsonField& node, const JsonField& value, int, float) {
    const std::vector<Vec3> path = ReadPoints<Vec3>(value, 2);
    const JsonField radius = node["radius"];
    // One number serves every point of the path; a list must match the path's length exactly,
    // since `TubeShape` reads a radius for each point.
    const std::vector<float> radii = radius.IsNumber() ? std::vector(path.size(), ReadPositive(radius))
                                                       : ReadNumbers(radius, path.size(), path.size());
    return TubeShape(path, radii, Sides(node, 6));
}

Shape ReadRock(const JsonField& node, const JsonField& value, int axis, float) {
    return RockShape(UprightSize(value, axis), Sides(node, 7), node.Get("rough", 0.25f));
}

Shape ReadPlate(const JsonField&, const JsonField& value, int axis, float) {
    const Vec2 half = InPlan(value.As<Vec2>(), axis) / 2.0f;
    return FlatShape({-half, {half.x, -half.y}, half, {-half.x, half.y}});
}

Shape ReadPolygon(const JsonField&, const JsonField& value, int, float) {
    return SheetShape(ReadPoints<Vec3>(value, 3));
}

Shape ReadCollider(const JsonField&, const JsonField& value, int axis, float) {
    // There are no points or faces, only a box centred on the origin.
    return {.Solids = {glm::scale(Mat4(1), UprightSize(value, axis))}};
}

struct ShapeKind {
    std::string_view Key;
    Shape (*Read)(const JsonField& node, const JsonField& value, int axis, float bevel);
    int DefaultAxis;
    std::array<std::string_view, 4> Options;
};

constexpr ShapeKind kKinds[] = {
    {"box", ReadBox, 1, {"axis", "bevel", "taper", "lean"}},
    {"cylinder", ReadCylinder, 1, {"axis", "bevel", "top", "sides"}},
    {"sphere", ReadSphere, 1, {"axis", "sides", "half"}},
    {"lathe", ReadLathe, 1, {"axis", "sides", "open"}},
    {"loft", ReadLoft, 1, {"axis", "sides", "bevel"}},
    {"extrude", ReadExtrusion, 2, {"axis", "depth", "bevel"}},
    {"tube", ReadTube, 1, {"radius", "sides"}},
    {"rock", ReadRock, 1, {"sides", "rough"}},
    {"plate", ReadPlate, 2, {"axis"}},
    {"polygon", ReadPolygon, 1, {}},
    {"collider", ReadCollider, 1, {}},
};

const ShapeKind* KindOf(const JsonField& node) {
    // The first match in table order wins, so a node with both "box" and "collider" is read as a
    // box.
    const auto kind = std::ranges::find_if(kKinds, [&](const ShapeKind& each) { return node.Has(each.Key); });
    return kind == std::end(kKinds) ? nullptr : kind;
}

} // namespace

Shape ReadShape(const JsonField& node) {
    const ShapeKind* kind = KindOf(node);
    if (!kind) return {};
    const int axis = ReadAxis(node, "axis", kind->DefaultAxis);
    const auto read = [&](float bevel) {
        Shape shape = kind->Read(node, node[kind->Key], axis, bevel);
        shape.LayAlong(axis);
        // This comes on top of what the maker set, as for a rock, and is equal on all axes.
        shape.Jitter += node.Get("jitter", 0.0f);
        return shape;
    };
    try {
        Shape shape = read(Bevel(node));
        // `Bevel` is above 0 only if the maker really cut edges, so kinds that ignore it are not
        // read twice. The second pass has no bevel and gets no `Coarse` of its own.
        if (shape.Bevel > 0) shape.Coarse = std::make_shared<const Shape>(read(0));
        return shape;
    } catch (const std::invalid_argument& error) {
        // `TubeShape` sees bare numbers and cannot name the field, so its complaint is passed on
        // here to the field that holds the shape.
        node[kind->Key].Fail(error.what());
    }
}

// The answer depends on the node's kind: "taper" belongs to a box but not to a sphere. Without a
// kind, no field counts, not even "jitter".
bool IsShapeField(const JsonField& node, std::string_view key) {
    const ShapeKind* kind = KindOf(node);
    return kind && (key == kind->Key || key == "jitter" || std::ranges::count(kind->Options, key) > 0);
}

} // namespace redoubt
