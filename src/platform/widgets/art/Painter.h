#pragma once

#include <span>

#include "platform/render/Canvas.h"
#include "platform/widgets/Placement.h"
#include "platform/widgets/art/Artwork.h"

namespace redoubt {

class ParticleSystem;

/// Keeps what lies on the side of a line to which `Normal` points.
struct Cut {
    Vec2 Point{0, 0};
    Vec2 Normal{1, 0};
};

/// A colour on an ellipse about a widget's middle. The one of radius 1 touches the widget's sides.
struct RadialStop {
    float Radius = 0;
    Color Tint;
};

/// Draws in one widget's own space, with its clip, alpha and shade.
class Painter {
public:
    Painter(Canvas& canvas, Artwork& artwork, const Placement& placement, float pixelsPerUnit);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    CanvasBlend Blend = CanvasBlend::Alpha;
    /// The axes along which the picture that `Box` stretches is alike, from a texel before its part to one after.
    glm::bvec2 Even{false};

    Artwork& Art() const { return artwork_; }
    Vec2 Size() const { return placement_.Size; }
    /// Pixels for each unit at which to rasterise. It follows the widget's scale in a few coarse steps only.
    float Resolution() const { return resolution_; }
    /// The nearest point on a corner between pixels, unless the widget is turned or scaled.
    Vec2 Snap(Vec2 point) const;

    /// A negative width or height mirrors the picture.
    void Box(const TexturePtr& texture, const Rect& box, const Rect& uv, Color color, std::span<const Cut> cuts = {});
    void Ellipse(const TexturePtr& texture, const Rect& box, const Rect& uv, Color color);
    /// Shades from each stop to the next. Over a large area it is far cheaper than a picture of the same.
    void RadialGradient(std::span<const RadialStop> stops);
    void Particles(const ParticleSystem& particles, float unitsPerMetre);

private:
    Pixel Shaded(Color color) const;
    void Emit(const TexturePtr& texture, std::span<CanvasVertex> corners);

    Canvas& canvas_;
    Artwork& artwork_;
    const Placement& placement_;
    float resolution_ = 1;
    bool isUpright_ = false;
};

} // namespace redoubt
