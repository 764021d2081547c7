#include "platform/render/Canvas.h"

#include <cmath>

namespace redoubt {

namespace {

bool Contains(const Canvas::Box& outer, const Canvas::Box& inner) {
    return glm::all(glm::lessThanEqual(outer.Min, inner.Min)) && glm::all(glm::lessThanEqual(inner.Max, outer.Max));
}

/// Whether the polygon's texels fall one to one on whole pixels along `axis`, mirrored or not.
bool IsOneToOne(std::span<const CanvasVertex> corners, int axis, float texels) {
    // In pixels: well under what moves a filtered colour by half a level.
    constexpr float kLeeway = 1e-3f;
    const CanvasVertex& first = corners[0];
    float sign = 0;
    for (const CanvasVertex& corner : corners) {
        const float moved = corner.Position[axis] - first.Position[axis];
        const float texelsMoved = (corner.Uv[axis] - first.Uv[axis]) * texels;
        if (std::abs(std::abs(moved) - std::abs(texelsMoved)) > kLeeway) return false;
        if (std::abs(moved) <= kLeeway) continue;
        const float way = moved * texelsMoved > 0 ? 1.0f : -1.0f;
        if (sign != 0 && way != sign) return false;
        sign = way;
    }
    const float offset = first.Position[axis] - sign * first.Uv[axis] * texels;
    return sign != 0 && std::abs(offset - std::round(offset)) <= kLeeway;
}

bool IsUnfiltered(const TexturePtr& texture, std::span<const CanvasVertex> corners, glm::bvec2 even) {
    // A picture that repeats may be drawn from beyond its edges, which the nearest texel does not follow.
    return texture && !texture->Repeat && (even.x || IsOneToOne(corners, 0, static_cast<float>(texture->Width()))) &&
           (even.y || IsOneToOne(corners, 1, static_cast<float>(texture->Height())));
}

} // namespace

void Canvas::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clips_.clear();
}

void Canvas::PushClip(Box box) {
    if (!clips_.empty()) box = {glm::max(box.Min, clips_.back().Min), glm::min(box.Max, clips_.back().Max)};
    box.Max = glm::max(box.Min, box.Max);
    clips_.push_back(box);
}

void Canvas::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void Canvas::AddPolygon(const TexturePtr& texture, std::span<const CanvasVertex> corners, CanvasBlend blend,
                        glm::bvec2 even) {
    if (corners.size() < 3) return;
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    const auto count = static_cast<std::uint32_t>(corners.size());
    Box bounds{corners[0].Position, corners[0].Position};
    for (const CanvasVertex& corner : corners)
        bounds = {glm::min(bounds.Min, corner.Position), glm::max(bounds.Max, corner.Position)};
    BatchFor(texture, blend, IsUnfiltered(texture, corners, even), bounds).IndexCount += 3 * (count - 2);
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    for (std::uint32_t i = 2; i < count; ++i) indices_.insert(indices_.end(), {base, base + i - 1, base + i});
}

void Canvas::AddBox(const TexturePtr& texture, Box box, const Color& tint, Box uv, CanvasBlend blend) {
    const Pixel pixel = ToPixel(tint);
    const CanvasVertex corners[] = {{box.Min, uv.Min, pixel},
                                    {{box.Min.x, box.Max.y}, {uv.Min.x, uv.Max.y}, pixel},
                                    {box.Max, uv.Max, pixel},
                                    {{box.Max.x, box.Min.y}, {uv.Max.x, uv.Min.y}, pixel}};
    AddPolygon(texture, corners, blend);
}

Canvas::Batch& Canvas::BatchFor(const TexturePtr& texture, CanvasBlend blend, bool unfiltered, Box bounds) {
    // Only a clip that cuts the polygon is needed. Without one, it may join a neighbour whose clip spares it: each draw
    // call costs a software renderer about as much as a screenful of small quads.
    const std::optional<Box> needed =
        clips_.empty() || Contains(clips_.back(), bounds) ? std::nullopt : std::optional(clips_.back());
    if (!batches_.empty()) {
        Batch& last = batches_.back();
        const bool spared = needed == last.Clip || (!needed && Contains(*last.Clip, bounds)) ||
                            (!last.Clip && Contains(*needed, lastBounds_));
        // A batch is not split over its filter: the few that are turned or scaled are small, and each extra draw costs
        // more than the filter saves.
        if (last.Picture == texture && last.Blend == blend && spared) {
            if (!last.Clip) last.Clip = needed;
            last.Unfiltered = last.Unfiltered && unfiltered;
            lastBounds_ = {glm::min(lastBounds_.Min, bounds.Min), glm::max(lastBounds_.Max, bounds.Max)};
            return last;
        }
    }
    lastBounds_ = bounds;
    return batches_.emplace_back(texture, blend, needed, unfiltered, static_cast<std::uint32_t>(indices_.size()), 0);
}

} // namespace redoubt
