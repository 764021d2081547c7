/*
 * Resolves colour names, works out each node's paint and writes painted shapes into a mesh.
 * Paint::With lays a node's own fields over the paint it is given, reading colours through
 * ColorScope. AddShape then runs a ShapeWriter over the shape, and a second one over its coarse
 * form if it has one. The second writer borrows facet brightness from the first, so the first must
 * have finished writing and still be alive.
 */
#include "platform/render/model/Paint.h"

#include <algorithm>
#include <charconv>

#include "platform/render/Culling.h"
#include "platform/render/Noise.h"

namespace redoubt {
namespace {

// Ends loops such as a naming b and b naming a: at this depth the name counts as unknown.
constexpr int kLongestColorChain = 8;
/// Cosines: of the steepest slope that counts as a top, and of the sharpest edge that is smoothed.
constexpr float kTopFacing = 0.6f;
// About 63 degrees between normals, so the square edges of a box stay sharp even in smooth paint.
constexpr float kSmoothableEdge = 0.45f;
constexpr float kNarrowestWall = 1.8f;

Color Brightened(Color color, float factor) {
    return color * Color{factor, factor, factor, 1};
}

// With eight digits the last two are alpha: "ff000080" is pure red with alpha 128/255. Other
// lengths and stray characters give null.
std::optional<Color> ParseHex(std::string_view digits) {
    std::uint32_t bits = 0;
    if (std::from_chars(digits.begin(), digits.end(), bits, 16).ptr != digits.end()) return std::nullopt;
    if (digits.size() == 6) return Color::Hex(bits);
    if (digits.size() == 8) return Color::Hex(bits >> 8, static_cast<float>(bits & 255) / 255);
    return std::nullopt;
}

/// Places and paints the faces of one shape.
class ShapeWriter {
public:
    /// With `likeness`, each face takes the facet brightness of that writer's face that points most nearly its way.
    ShapeWriter(Mesh& mesh, const Shape& shape, const Mat4& transform, const Paint& paint, std::uint32_t seed,
                const ShapeWriter* likeness = nullptr)
        : mesh_(mesh),
          shape_(shape),
          paint_(paint),
          seed_(seed),
          likeness_(likeness),
          across_(Normalized(Flat(transform[0]))),
          mirrored_(glm::determinant(glm::mat3(transform)) < 0) {
        // An x axis that stands upright has no level direction to run patterns along.
        if (across_ == Vec3(0)) across_ = kRight;
        for (Vec3 point : shape.Points) {
            // Keyed by place, so that points which coincide stay together.
            if (IsJittered()) point += shape.Jitter * HashSigned3(HashMix(seed, point));
            // Jitter is added before the transform, so it scales and turns with the shape.
            points_.emplace_back(transform * Vec4(point, 1));
            bounds_.Add(points_.back());
        }
        // Needs all of `points_`, since the normals are taken from the moved points.
        if (paint.Smooth) FindNeighbours();
    }

    void Write() {
        for (const Shape::Face& face : shape_.Faces) {
            const std::vector<std::uint32_t> cuts = face.Cuts.empty() ? Fan(face.Corners.size()) : face.Cuts;
            // Jitter bends flat faces, so without smoothing each triangle is written as a face of
            // its own, with its own normal and facet brightness. Smooth paint keeps the face
            // whole.
            if (!IsJittered() || paint_.Smooth) {
                WriteFace(face.Corners, cuts);
                // The coarse writer has a likeness and notes no walls, which would otherwise be
                // listed twice.
                if (!IsJittered() && face.Cuts.empty() && !likeness_) NoteWall(face.Corners);
                continue;
            }
            for (std::size_t i = 0; i < cuts.size(); i += 3)
                WriteFace({face.Corners[cuts[i]], face.Corners[cuts[i + 1]], face.Corners[cuts[i + 2]]}, {0, 1, 2});
        }
    }

private:
    using Indices = std::vector<std::uint32_t>;

    bool IsJittered() const { return shape_.Jitter != Vec3(0); }

    // Five corners give 0 1 2, 0 2 3 and 0 3 4. This suits convex faces; hollow ones have to bring
    // their own `Cuts`.
    static Indices Fan(std::size_t corners) {
        Indices cuts;
        for (std::uint32_t i = 2; i < corners; ++i) cuts.insert(cuts.end(), {0, i - 1, i});
        return cuts;
    }

    // Summing the cross products of the fan gives a fair normal for hollow or bent faces too. A
    // mirroring transform reverses the winding, so the sum is negated. A face without area gets
    // `kUp`, as a zero vector cannot be normalized.
    Vec3 NormalOf(const Indices& corners) const {
        Vec3 sum(0);
        const Vec3 origin = points_[corners[0]];
        for (std::size_t i = 2; i < corners.size(); ++i)
            sum += glm::cross(points_[corners[i - 1]] - origin, points_[corners[i]] - origin);
        return sum == Vec3(0) ? kUp : glm::normalize(mirrored_ ? -sum : sum);
    }

    // Keyed by the place before jitter and transform, so faces that repeat a point under different
    // indices still meet.
    void FindNeighbours() {
        for (const Shape::Face& face : shape_.Faces)
            for (const std::uint32_t corner : face.Corners)
                normalsAt_.emplace(HashMix(0, shape_.Points[corner]), NormalOf(face.Corners));
    }

    // Faces that meet more sharply than `kSmoothableEdge` are left out, so one point can have a
    // different normal in each face and hard edges survive.
    Vec3 SmoothedNormal(std::uint32_t corner, Vec3 faceNormal) const {
        Vec3 sum = faceNormal * 1e-3f;
        const auto [first, last] = normalsAt_.equal_range(HashMix(0, shape_.Points[corner]));
        for (auto other = first; other != last; ++other)
            if (glm::dot(other->second, faceNormal) > kSmoothableEdge) sum += other->second;
        return glm::normalize(sum);
    }

    float FacetFor(Vec3 normal) {
        if (paint_.Facets == 0) return 0;
        // Counting up first starts the faces at 1; number 0 belongs to the whole shape's `Vary` in
        // WriteFace.
        if (!likeness_) return facets_.emplace_back(normal, paint_.Facets * HashSigned(seed_, ++faces_)).second;
        const auto& facets = likeness_->facets_;
        if (facets.empty()) return 0;
        return std::ranges::max(facets, {}, [&](const auto& facet) { return glm::dot(facet.first, normal); }).second;
    }

    // `Top` wins over the fade. The fade runs over the height of the whole transformed shape, not
    // of one face.
    Color ColorAt(Vec3 point, Vec3 normal) const {
        if (paint_.Top && normal.y > kTopFacing) return *paint_.Top;
        if (!paint_.FadeTo) return paint_.Base;
        return Lerp(paint_.Base, *paint_.FadeTo, InverseLerp(bounds_.Min.y, bounds_.Max.y, point.y));
    }

    // Only opaque four-cornered faces count. Colours that are not set stand in as white, so they
    // do not rule a face out.
    void NoteWall(const Indices& corners) {
        if (corners.size() != 4 ||
            std::min({paint_.Base.A, paint_.Top.value_or(kWhite).A, paint_.FadeTo.value_or(kWhite).A}) < 1)
            return;
        Mesh::Wall wall{points_[corners[0]], points_[corners[1]], points_[corners[2]], points_[corners[3]]};
        if (mirrored_) std::ranges::reverse(wall);
        // Two neighbouring sides are enough to measure: a face of 3 by 1 fails, because its
        // shorter side is below 1.8.
        const float shorterSide = std::min(glm::distance(wall[0], wall[1]), glm::distance(wall[1], wall[2]));
        if (shorterSide >= kNarrowestWall) mesh_.Walls.push_back(wall);
    }

    // Vertices are not shared between faces, since normal, colour and pattern direction can differ
    // at the same point.
    void WriteFace(const Indices& corners, const Indices& cuts) {
        const Vec3 normal = NormalOf(corners);
        // Patterns run level along walls, so that the courses of neighbouring shapes line up.
        const Vec3 u = std::abs(normal.y) > 0.98f ? across_ : glm::normalize(glm::cross(normal, kUp));
        // On a wall that faces +z, u is -x and v is +y, so patterns stand upright.
        const Vec3 v = glm::cross(u, normal);
        const float tile = SurfaceMetres(paint_.Pattern) * paint_.PatternScale;
        const float brightness = 1 + paint_.Vary * HashSigned(seed_, 0) + FacetFor(normal);
        const Pixel finish = ToPixel({paint_.Glow, paint_.Shine, 0, 0});
        const auto first = static_cast<std::uint32_t>(mesh_.Vertices.size());
        for (const std::uint32_t corner : corners) {
            const Vec3 point = points_[corner];
            mesh_.Vertices.push_back({point, Vec2(glm::dot(point, u), glm::dot(point, v)) / tile,
                                      PackNormal(paint_.Smooth ? SmoothedNormal(corner, normal) : normal),
                                      ToPixel(Brightened(ColorAt(point, normal), brightness)), paint_.Pattern, finish.r,
                                      finish.g});
        }
        // Mirroring turns triangles inside out, so their last two corners trade places to keep the
        // front outside.
        for (std::size_t i = 0; i < cuts.size(); i += 3)
            mesh_.AddTriangle(first + cuts[i], first + cuts[i + (mirrored_ ? 2 : 1)],
                              first + cuts[i + (mirrored_ ? 1 : 2)]);
    }

    Mesh& mesh_;
    // The shape and the paint are only referred to and must outlive the writer.
    const Shape& shape_;
    const Paint& paint_;
    std::uint32_t seed_;
    const ShapeWriter* likeness_;
    Vec3 across_;
    bool mirrored_;
    std::vector<Vec3> points_;
    // Taken after jitter and transform, because the fade compares it with finished points.
    MeshBounds bounds_;
    // Filled only for smooth paint.
    std::multimap<std::uint32_t, Vec3> normalsAt_;
    std::uint32_t faces_ = 0;
    std::vector<std::pair<Vec3, float>> facets_; ///< each face's normal and its share of the brightness
};

} // namespace

std::optional<Color> ColorScope::TryResolve(std::string_view text, int depth) const {
    // Factors multiply along a chain: if "dark" is "red*0.5", then "dark*0.5" is red at a quarter.
    // The whole rest after the first star must be a number, so "red*0.5*0.5" is unknown.
    if (const std::size_t star = text.find('*'); star != text.npos) {
        float factor = 0;
        const auto [end, error] = std::from_chars(text.begin() + star + 1, text.end(), factor);
        const std::optional<Color> color = TryResolve(text.substr(0, star), depth);
        if (!color || end != text.end() || error != std::errc()) return std::nullopt;
        return Brightened(*color, factor);
    }
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    const std::string name(text);
    if (Swaps.contains(name)) return Swaps.at(name);
    // A name defined as itself falls through to the palette instead of going round in circles.
    // Swaps are looked at again at each step, so they also catch names in mid-chain.
    if (Own.contains(name) && Own.at(name) != name && depth < kLongestColorChain)
        return TryResolve(Own.at(name), depth + 1);
    if (Palette.contains(name) && depth < kLongestColorChain) return Palette.at(name);
    return std::nullopt;
}

Color ColorScope::Resolve(const JsonField& field) const {
    const std::optional<Color> color = TryResolve(field.As<std::string>());
    if (!color) field.Fail("unknown colour \"" + field.As<std::string>() + "\"");
    return *color;
}

// Works on a copy, so siblings can start from the same parent paint. A node can replace an
// inherited `Top` or `FadeTo` but cannot remove it.
Paint Paint::With(const JsonField& json, const ColorScope& colors) const {
    Paint paint = *this;
    if (json.Has("color")) paint.Base = colors.Resolve(json["color"]);
    if (json.Has("topColor")) paint.Top = colors.Resolve(json["topColor"]);
    if (json.Has("fadeTo")) paint.FadeTo = colors.Resolve(json["fadeTo"]);
    if (json.Has("surface")) {
        const std::optional<SurfacePattern> surface = SurfaceNamed(json["surface"].As<std::string>());
        if (!surface) json["surface"].Fail("unknown surface");
        paint.Pattern = *surface;
    }
    paint.PatternScale = json.Get("surfaceScale", PatternScale);
    // WriteFace divides by this scale.
    if (paint.PatternScale <= 0) json["surfaceScale"].Fail("expected a number above 0");
    paint.Vary = json.Get("vary", Vary);
    paint.Facets = json.Get("facets", Facets);
    paint.Glow = json.Get("glow", Glow);
    paint.Shine = json.Get("shine", Shine);
    paint.Smooth = json.Get("smooth", Smooth);
    return paint;
}

void AddShape(Mesh& mesh, const Shape& shape, const Mat4& transform, const Paint& paint, std::uint32_t seed) {
    ShapeWriter fine(mesh, shape, transform, paint, seed);
    fine.Write();
    if (!shape.Coarse) return;
    // Must come between the two writers, so that the second one's triangles count as coarse. The
    // shared seed gives both forms the same `Vary` brightness.
    mesh.StartCoarse(shape.Bevel * LargestScale(transform));
    ShapeWriter(mesh, *shape.Coarse, transform, paint, seed, &fine).Write();
}

} // namespace redoubt
