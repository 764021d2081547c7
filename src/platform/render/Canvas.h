#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/Texture.h"

namespace redoubt {

struct CanvasVertex {
    Vec2 Position{}; ///< window pixels from the bottom left
    Vec2 Uv{};
    Pixel Tint{255, 255, 255, 255};
};

enum class CanvasBlend { Alpha, Additive };

/// A list of flat triangles, drawn in order over the cameras' picture at the window's own resolution.
/// Neighbours that share texture and blend become one draw call, unless they need different clips. A null texture means
/// plain colour, which is the cheaper way to fill a large area. Either winding shows.
class Canvas {
public:
    /// A box in window pixels.
    struct Box {
        Vec2 Min{};
        Vec2 Max{};
        bool operator==(const Box&) const = default;
    };

    struct Batch {
        TexturePtr Picture;
        CanvasBlend Blend = CanvasBlend::Alpha;
        std::optional<Box> Clip;
        /// Each texel falls on one pixel, or is stretched only where its neighbours are alike, so that the nearest
        /// texel shows what filtering would, for a fraction of the cost in software.
        bool Unfiltered = false;
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
    };

    void Clear();

    /// Until the matching `PopClip`, only what lies inside `box` and every enclosing clip shows.
    void PushClip(Box box);
    void PopClip();

    /// A convex polygon (or any fan about its first corner), corners in order. `even` names the axes along which the
    /// texels that the polygon reaches, and one beyond, are alike, so that stretching it there needs no filter.
    void AddPolygon(const TexturePtr& texture, std::span<const CanvasVertex> corners,
                    CanvasBlend blend = CanvasBlend::Alpha, glm::bvec2 even = glm::bvec2(false));
    void AddBox(const TexturePtr& texture, Box box, const Color& tint, Box uv = {{0, 0}, {1, 1}},
                CanvasBlend blend = CanvasBlend::Alpha);

    const std::vector<CanvasVertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<Batch>& Batches() const { return batches_; }

private:
    /// `bounds` are those of the polygon that is about to be added.
    Batch& BatchFor(const TexturePtr& texture, CanvasBlend blend, bool unfiltered, Box bounds);

    std::vector<CanvasVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    std::vector<Box> clips_;
    Box lastBounds_; ///< of all that the last batch holds
};

} // namespace redoubt
