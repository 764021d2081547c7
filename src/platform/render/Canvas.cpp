#include "platform/render/Canvas.h"

namespace redoubt {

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

void Canvas::AddPolygon(const TexturePtr& texture, std::span<const CanvasVertex> corners, CanvasBlend blend) {
    if (corners.size() < 3) return;
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    const auto count = static_cast<std::uint32_t>(corners.size());
    BatchFor(texture, blend).IndexCount += 3 * (count - 2);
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

Canvas::Batch& Canvas::BatchFor(const TexturePtr& texture, CanvasBlend blend) {
    const std::optional<Box> clip = clips_.empty() ? std::nullopt : std::optional(clips_.back());
    const bool continues = !batches_.empty() && batches_.back().Picture == texture && batches_.back().Blend == blend &&
                           batches_.back().Clip == clip;
    if (!continues) batches_.push_back({texture, blend, clip, static_cast<std::uint32_t>(indices_.size()), 0});
    return batches_.back();
}

} // namespace redoubt
