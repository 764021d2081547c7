/*
 * Turns boxes, ellipses and gradients given in a widget's own units into polygons on the canvas.
 * Each shape is built and cut in local space, tinted by `Shaded`, and moved to the screen by
 * `Emit`; particles go to the canvas by a path of their own. The constructor pushes the widget's
 * clip and the destructor pops it, so painters that share a canvas must end in the reverse order
 * of their making. The placement is held by reference and must outlive the painter.
 */
#include "platform/widgets/art/Painter.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/render/effects/ParticleSystem.h"

namespace redoubt {
namespace {

constexpr int kEllipseCorners = 64;
constexpr int kGradientSpokes = 32;

// Walks the edges, keeping corners in front of the line and adding a point where an edge crosses
// it. An edge from 3 in front to 1 behind is split at t = 3 / 4. The division cannot be by zero,
// since it is reached only when the two sides differ.
std::vector<CanvasVertex> Apply(const Cut& cut, const std::vector<CanvasVertex>& polygon) {
    std::vector<CanvasVertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const CanvasVertex& from = polygon[i];
        const CanvasVertex& to = polygon[(i + 1) % polygon.size()];
        const float fromSide = glm::dot(from.Position - cut.Point, cut.Normal);
        const float toSide = glm::dot(to.Position - cut.Point, cut.Normal);
        if (fromSide > 0) kept.push_back(from);
        if ((fromSide > 0) == (toSide > 0)) continue;
        const float t = fromSide / (fromSide - toSide);
        kept.push_back({Lerp(from.Position, to.Position, t), Lerp(from.Uv, to.Uv, t), from.Tint});
    }
    return kept;
}

} // namespace

Painter::Painter(Canvas& canvas, Artwork& artwork, const Placement& placement, float pixelsPerUnit)
    : canvas_(canvas), artwork_(artwork), placement_(placement) {
    const Vec2 across = placement.Axes[0] / pixelsPerUnit;
    const Vec2 up = placement.Axes[1] / pixelsPerUnit;
    // Absolute values let a mirrored widget count as upright, since its edges still run along the
    // pixels.
    isUpright_ = glm::distance(glm::abs(across), Vec2(1, 0)) + glm::distance(glm::abs(up), Vec2(0, 1)) < 1e-4f;
    const float scale = Clamp(std::max(glm::length(across), glm::length(up)), 0.5f, 4.0f);
    // Rounding to half powers of two gives steps of about 1.41, so that a growing widget does not
    // ask for new glyph sizes in each frame. A scale of 1.1 stays at 1, while 1.3 goes to 1.41.
    resolution_ = pixelsPerUnit * (isUpright_ ? 1 : std::exp2(std::round(2 * std::log2(scale)) / 2));
    canvas_.PushClip({placement.Clip.Min(), placement.Clip.Max()});
}

Painter::~Painter() {
    canvas_.PopClip();
}

Vec2 Painter::Snap(Vec2 point) const {
    // The bias keeps rounding errors from deciding the common case of exactly half a pixel.
    return isUpright_ ? placement_.ToLocal(glm::floor(placement_.ToScreen(point) + 0.51f)) : point;
}

void Painter::Box(const TexturePtr& texture, const Rect& box, const Rect& uv, Color color, std::span<const Cut> cuts) {
    const Pixel tint = Shaded(color);
    if (tint.a == 0 || box.Width == 0 || box.Height == 0) return;
    std::array<CanvasVertex, 4> corners{{{box.Min(), uv.Min(), tint},
                                         {{box.X, box.Max().y}, {uv.X, uv.Max().y}, tint},
                                         {box.Max(), uv.Max(), tint},
                                         {{box.Max().x, box.Y}, {uv.Max().x, uv.Y}, tint}}};
    if (cuts.empty()) return Emit(texture, corners);
    std::vector<CanvasVertex> polygon(corners.begin(), corners.end());
    // Each cut works on what the one before it left, so only the part in front of all of them
    // remains.
    for (const Cut& cut : cuts) polygon = Apply(cut, polygon);
    Emit(texture, polygon);
}

void Painter::Ellipse(const TexturePtr& texture, const Rect& box, const Rect& uv, Color color) {
    std::array<CanvasVertex, kEllipseCorners> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kEllipseCorners;
        const Vec2 spot = 0.5f + 0.5f * Vec2(std::cos(angle), std::sin(angle));
        corners[i] = {box.Min() + box.Size() * spot, uv.Min() + uv.Size() * spot, Shaded(color)};
    }
    Emit(texture, corners);
}

void Painter::RadialGradient(std::span<const RadialStop> stops) {
    const auto corner = [this](const RadialStop& stop, int spoke) -> CanvasVertex {
        // The remainder brings the last spoke back to angle 0 exactly, so that rounding leaves no
        // seam where the ring closes.
        const float angle = 2 * kPi * static_cast<float>(spoke % kGradientSpokes) / kGradientSpokes;
        return {Size() / 2.0f * (1.0f + stop.Radius * Vec2(std::cos(angle), std::sin(angle))), {}, Shaded(stop.Tint)};
    };
    for (std::size_t outer = 1; outer < stops.size(); ++outer) {
        for (int spoke = 0; spoke < kGradientSpokes; ++spoke) {
            std::array corners{corner(stops[outer - 1], spoke), corner(stops[outer], spoke),
                               corner(stops[outer], spoke + 1), corner(stops[outer - 1], spoke + 1)};
            Emit(nullptr, corners);
        }
    }
}

void Painter::Particles(const ParticleSystem& particles, float unitsPerMetre) {
    const float pixelsPerMetre = unitsPerMetre * glm::length(placement_.Axes[1]);
    particles.Draw(canvas_, placement_.ToScreen(Size() / 2.0f), pixelsPerMetre, placement_.Alpha);
}

Pixel Painter::Shaded(Color color) const {
    return ToPixel(color * placement_.Shade * kWhite.WithAlpha(placement_.Alpha));
}

void Painter::Emit(const TexturePtr& texture, std::span<CanvasVertex> corners) {
    // Positions are overwritten in place, so the same corners must not be emitted twice.
    for (CanvasVertex& corner : corners) corner.Position = placement_.ToScreen(corner.Position);
    canvas_.AddPolygon(texture, corners, Blend, isUpright_ ? Even : glm::bvec2(false));
}

} // namespace redoubt
