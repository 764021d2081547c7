/*
 * Turns the ground's JSON into one mesh on the level's root node and one box collider. BuildGround
 * adds the patches first, then the field of triangles beneath them, then the sheets that run to
 * the horizon. Patches are worked out as flat 2D points in metres, whose second coordinate becomes
 * z, and get their place, turn and height from a pose. Colours and edges vary through hashes and
 * noise fed with positions and grid indices.
 */
#include "platform/render/model/GroundBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/MaterialType.h"
#include "platform/render/Noise.h"
#include "platform/render/model/Outline.h"
#include "platform/render/model/Reading.h"

namespace redoubt {
namespace {

using Outline = std::vector<Vec2>;

constexpr float kLargestGround = 1000;
constexpr float kCellMetres = 4;
constexpr float kHorizonMetres = 900;
constexpr float kSlabThickness = 2;
/// A patch lies this far above the highest one it overlaps.
constexpr float kLayerLift = 0.0025f;
/// A rough edge gets a corner about this often.
constexpr float kRoughStep = 1.5f;
// Bounds the work for one leg of a road: 1000 m of such dashes without gaps is about 20000
// ribbons.
constexpr float kShortestDash = 0.05f;

/// A grid of uneven triangles, each a slightly different shade, with broad stains of a second colour.
void AddField(Mesh& mesh, Vec2 size, Paint paint, Color mottle) {
    const glm::ivec2 cells = glm::ceil(size / kCellMetres);
    const auto corner = [&](int x, int z) {
        const Vec3 stray = HashSigned3(HashMix(x, z)) * 0.33f;
        // The stray comes from the corner's own indices, so neighbouring cells agree on it and no
        // crack opens. The remainder is 0 in the first and last column, and likewise for rows, so
        // a border corner slides only along its edge and the field stays a rectangle.
        const Vec2 cell(x + (x % cells.x ? stray.x : 0), z + (z % cells.y ? stray.z : 0));
        const Vec2 place = (cell / Vec2(cells) - 0.5f) * size;
        return Vec3(place.x, 0, place.y);
    };
    const Color base = paint.Base;
    for (int cell = 0; cell < cells.x * cells.y; ++cell) {
        const int x = cell % cells.x, z = cell / cells.x;
        const Vec3 quad[] = {corner(x, z), corner(x, z + 1), corner(x + 1, z + 1), corner(x + 1, z)};
        // Picks the diagonal: 0 gives triangles 0-1-2 and 2-3-0, 1 gives 1-2-3 and 3-0-1, both in
        // the quad's own order.
        const int split = static_cast<int>(HashMix(z, x) & 1);
        for (const int first : {split, split + 2}) {
            const Shape facet{{quad[first], quad[(first + 1) % 4], quad[(first + 2) % 4]}, {{{0, 1, 2}}}};
            const Vec3 middle = (facet.Points[0] + facet.Points[1] + facet.Points[2]) / 3.0f;
            paint.Base = Lerp(base, mottle, 0.25f + 0.7f * ValueNoise(1, Vec2(middle.x, middle.z) / 13.0f));
            AddShape(mesh, facet, Mat4(1), paint, HashMix(cell, first));
        }
        mesh.EndPiece();
    }
}

/// Four sheets from the ground's edges to the horizon, and where they lie lower, the bank between.
void AddOutside(Mesh& mesh, Vec2 size, float y, const Paint& paint, const Paint& bank) {
    const Vec3 corners[] = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    const Vec3 half(size.x / 2, 0, size.y / 2), drop(0, y, 0);
    for (int side = 0; side < 4; ++side) {
        const Vec3 a = corners[side], b = corners[(side + 1) % 4];
        const Shape sheet{{a * half + drop, a * kHorizonMetres + drop, b * kHorizonMetres + drop, b * half + drop},
                          {{{0, 1, 2, 3}}}};
        AddShape(mesh, sheet, Mat4(1), paint, 0);
        // Joins the field's border at height 0 to the sheet's inner edge. With y 0 the two
        // coincide and the quad covers no area.
        AddShape(mesh, {{a * half, a * half + drop, b * half + drop, b * half}, {{{0, 1, 2, 3}}}}, Mat4(1), bank, 0);
        mesh.EndPiece();
    }
}

// A leg adds its start and inner points but leaves its end to the next leg, so an open line needs
// its last point put on afterwards, while a closed one wraps round. A leg of 10 m gets round(10 /
// 1.5) = 7 steps.
Outline Subdivided(const Outline& line, bool closed) {
    Outline points;
    for (std::size_t i = 0; i + (closed ? 0 : 1) < line.size(); ++i) {
        const Vec2 from = line[i], to = line[(i + 1) % line.size()];
        const int steps = Clamp(RoundToInt(glm::distance(from, to) / kRoughStep), 1, 500);
        for (int step = 0; step < steps; ++step) points.push_back(Lerp(from, to, static_cast<float>(step) / steps));
    }
    if (!closed) points.push_back(line.back());
    return points;
}

/// Smooth enough that neighbouring corners do not change places.
Vec2 Wobbled(Vec2 point, float rough) {
    const Vec2 at = point / std::max(rough * 3.5f, kRoughStep);
    return point + rough * Vec2(ValueNoise(2, at), ValueNoise(3, at));
}

// Needs at least two points, as an end takes both directions from its one leg. At a bend the legs
// before and after use the same two corners, so they join without a gap.
Shape Ribbon(const Outline& line, float width, float rough) {
    Shape shape;
    const auto direction = [&](std::size_t leg) { return Normalized(line[leg + 1] - line[leg]); };
    Outline sides[2];
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Vec2 out = Mitre(direction(i == 0 ? 0 : i - 1), direction(std::min(i, line.size() - 2))) * width / 2.0f;
        sides[0].push_back(line[i] - out);
        sides[1].push_back(line[i] + out);
    }
    for (std::size_t leg = 0; leg + 1 < line.size(); ++leg) {
        const int steps = rough > 0 ? static_cast<int>(Subdivided({line[leg], line[leg + 1]}, false).size()) - 1 : 1;
        for (int step = leg == 0 ? 0 : 1; step <= steps; ++step) {
            for (const Outline& side : sides) {
                const Vec2 point = Wobbled(Lerp(side[leg], side[leg + 1], static_cast<float>(step) / steps), rough);
                shape.Points.emplace_back(point.x, 0, point.y);
            }
            const auto end = static_cast<std::uint32_t>(shape.Points.size());
            // Points come in pairs, one for each side, so the first pair has nothing to join to.
            // Later legs skip step 0, which would repeat the pair before.
            if (end > 2) shape.Faces.push_back({{end - 4, end - 3, end - 1, end - 2}});
        }
    }
    return shape;
}

// Each leg starts its dashes afresh, half a gap in, and leaves out a dash that would run past its
// end. Dashes of 2 with gaps of 1 on a leg of 10 start at 0.5, 3.5 and 6.5; one at 9.5 would end
// at 11.5.
std::vector<Shape> ReadRoad(const JsonField& patch, float rough) {
    const Outline line = ReadPoints<Vec2>(patch["road"], 2);
    const float width = ReadPositive(patch["width"]);
    if (!patch.Has("dash")) return {Ribbon(line, width, rough)};
    const auto dash = patch["dash"].As<Vec2>();
    if (dash.x < kShortestDash || dash.y < 0) patch["dash"].Fail("expected the lengths of a dash and of a gap");
    std::vector<Shape> dashes;
    for (std::size_t leg = 0; leg + 1 < line.size(); ++leg) {
        const Vec2 along = Normalized(line[leg + 1] - line[leg]);
        const float length = std::min(glm::distance(line[leg], line[leg + 1]), kLargestGround);
        for (float at = dash.y / 2; at + dash.x <= length; at += dash.x + dash.y)
            dashes.push_back(Ribbon({line[leg] + along * at, line[leg] + along * (at + dash.x)}, width, rough));
    }
    return dashes;
}

// A rect or disc comes back centred on the origin, because PatchPose reads the same field and
// moves it into place; an `outline` keeps its coordinates. A disc of radius 5 gets 20 corners,
// radius 1 the least of 12, and radius 10 or more the most, 40.
Outline ReadOutline(const JsonField& patch) {
    if (patch.Has("rect")) {
        const std::vector<float> rect = ReadNumbers(patch["rect"], 4, 4);
        const Vec2 half = Vec2(rect[2], rect[3]) / 2.0f;
        return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    }
    if (!patch.Has("disc")) return ReadPoints<Vec2>(patch["outline"], 3);
    const float radius = patch["disc"].As<Vec3>().z;
    Outline outline(Clamp(RoundToInt(radius * 4), 12, 40));
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const float angle = 2 * kPi * i / outline.size();
        outline[i] = Vec2(std::cos(angle), std::sin(angle)) * radius;
    }
    return outline;
}

// Outlines and roads have no centre of their own, so they get two zeros and `yaw` turns them about
// the ground's middle.
Mat4 PatchPose(const JsonField& patch) {
    const std::string_view key = patch.Has("rect") ? "rect" : "disc";
    const std::vector<float> center = patch.Has(key) ? ReadNumbers(patch[key], 3, 4) : std::vector<float>(2);
    return glm::translate(Mat4(1), {center[0], 0, center[1]}) * glm::mat4_cast(Euler(0, patch.Get("yaw", 0.0f), 0));
}

std::vector<Shape> ReadPatch(const JsonField& patch) {
    const float rough = patch.Get("rough", 0.0f);
    if (patch.Has("road")) return ReadRoad(patch, rough);
    Outline outline = ReadOutline(patch);
    if (rough > 0) outline = Subdivided(outline, true);
    // The noise is sampled at the patch's place on the ground, and the centre then taken off again
    // because the pose adds it later. Sampled round the origin, equal patches in two places would
    // get equal edges.
    const Vec4 center = PatchPose(patch)[3];
    for (Vec2& point : outline)
        if (rough > 0) point = Wobbled(point + Vec2(center.x, center.z), rough) - Vec2(center.x, center.z);
    try {
        return {FlatShape(std::move(outline))};
    } catch (const std::invalid_argument& error) {
        patch.Fail(error.what());
    }
}

/// Adds the topmost first, so that the depth test spares the pixels below.
void AddPatches(Mesh& mesh, const JsonField& patches, const ColorScope& colors) {
    struct Laid {
        std::vector<Shape> Shapes;
        Mat4 Pose;
        Paint Look;
        MeshBounds Bounds = {};
    };
    std::vector<Laid> laid;
    for (const JsonField& patch : patches.Items()) {
        patch.AllowOnly({"name", "road", "width", "dash", "rect", "disc", "outline", "yaw", "rough", "color", "surface",
                         "surfaceScale", "vary", "facets", "glow", "shine"});
        Laid next{ReadPatch(patch), PatchPose(patch), Paint().With(patch, colors)};
        // Measured before the lift goes into the pose, so that earlier lifts cannot part two
        // patches in the test below. The test compares boxes, not outlines: a slanting road may
        // rise above a patch it never touches.
        for (const Shape& shape : next.Shapes)
            for (const Vec3& point : shape.Points) next.Bounds.Add(Vec3(next.Pose * Vec4(point, 1)));
        // Three patches that all overlap one another end up at 0.0025, 0.005 and 0.0075.
        next.Pose[3].y = kLayerLift;
        for (const Laid& below : laid)
            if (glm::all(glm::lessThanEqual(below.Bounds.Min, next.Bounds.Max) &&
                         glm::lessThanEqual(next.Bounds.Min, below.Bounds.Max)))
                next.Pose[3].y = std::max(next.Pose[3].y, below.Pose[3].y + kLayerLift);
        laid.push_back(std::move(next));
    }
    // See-through patches must instead go down bottom first.
    const auto solidFrom = std::ranges::stable_partition(laid, [](const Laid& patch) { return patch.Look.Base.A < 1; });
    std::ranges::reverse(solidFrom);
    for (const Laid& patch : laid) {
        for (const Shape& shape : patch.Shapes) {
            AddShape(mesh, shape, patch.Pose, patch.Look, HashMix(0, shape.Points[0]));
            mesh.EndPiece();
        }
    }
}

} // namespace

void BuildGround(Level& level, const JsonField& ground, const ColorScope& colors) {
    ground.AllowOnly(
        {"size", "color", "mottle", "surface", "surfaceScale", "facets", "shine", "solid", "outside", "patches"});
    const Vec2 size = level.GroundSize;
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestGround)
        ground["size"].Fail("expected sizes from 1 to 1000");
    const Paint paint = Paint{.Facets = 0.012f}.With(ground, colors);
    const Color mottle = ground.Has("mottle") ? colors.Resolve(ground["mottle"]) : paint.Base;

    const auto mesh = std::make_shared<Mesh>();
    mesh->IsGround = true;
    if (ground.Has("patches")) AddPatches(*mesh, ground["patches"], colors);
    AddField(*mesh, size, paint, mottle);
    // The same 0.25 blend that the field shows where its noise is 0. Fields of Paint not named
    // here start from their defaults, not from the ground's.
    Paint outside{
        .Base = Lerp(paint.Base, mottle, 0.25f), .Pattern = paint.Pattern, .PatternScale = paint.PatternScale};
    float outsideY = 0;
    if (ground.Has("outside")) {
        ground["outside"].AllowOnly({"color", "surface", "surfaceScale", "glow", "shine", "y"});
        outside = outside.With(ground["outside"], colors);
        outsideY = ground["outside"].Get("y", 0.0f);
    }
    AddOutside(*mesh, size, outsideY, outside, paint);
    level.Nodes[0].Meshes.push_back(mesh);

    const auto material = ground.Get<std::string>("solid", "Dirt");
    if (!MaterialType::Named(material)) ground["solid"].Fail("unknown material");
    // Centred half its thickness down, the slab spans -2 to 0, so its top is level with the field.
    level.Colliders.push_back(
        {0, {0, -kSlabThickness / 2, 0}, {size.x, kSlabThickness, size.y}, kNoRotation, material, "Ground"});
}

} // namespace redoubt
