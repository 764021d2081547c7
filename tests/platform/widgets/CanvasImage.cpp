/*
 * Rasterizes a canvas in memory, so that tests can look at single pixels. PaintCanvas walks the
 * batches in order and hands every three indices to PaintTriangle, which finds the pixels inside,
 * reads the texture through Sample and blends over what is already there.
 */
#include "CanvasImage.h"

namespace redoubt {
namespace {

Color Sample(const TexturePtr& texture, Vec2 uv) {
    // White leaves the tint unchanged when the two are multiplied.
    if (!texture) return kWhite;
    const glm::ivec2 size(texture->Width(), texture->Height());
    // The clamp is for the far edge: u = 1 on a texture 4 wide gives 4, which becomes texel 3.
    const glm::ivec2 texel = glm::clamp(glm::ivec2(uv * Vec2(size)), glm::ivec2(0), size - 1);
    return ToColor(texture->Picture().At(texel.x, texel.y));
}

void PaintTriangle(Image& image, const Canvas::Batch& batch, const CanvasVertex& a, const CanvasVertex& b,
                   const CanvasVertex& c) {
    const glm::mat2 edges(b.Position - a.Position, c.Position - a.Position);
    // A triangle without area has no inverse to compute weights with.
    if (glm::determinant(edges) == 0) return;
    // Turns an offset from a into the weights of b and c; what is left of 1 belongs to a.
    const glm::mat2 toWeights = glm::inverse(edges);
    const Canvas::Box clip = batch.Clip.value_or(Canvas::Box{{0, 0}, {image.Width(), image.Height()}});
    const glm::ivec2 min = glm::max(glm::min(a.Position, glm::min(b.Position, c.Position)), clip.Min);
    const glm::ivec2 end = glm::ceil(glm::min(glm::max(a.Position, glm::max(b.Position, c.Position)), clip.Max));
    for (int y = min.y; y < end.y; ++y) {
        for (int x = min.x; x < end.x; ++x) {
            // Off centre, so that no sample lies on an edge that two triangles share.
            const Vec2 weights = toWeights * (Vec2(x + 0.513f, y + 0.471f) - a.Position);
            if (weights.x < 0 || weights.y < 0 || weights.x + weights.y > 1) continue;
            const Vec2 uv = a.Uv + (b.Uv - a.Uv) * weights.x + (c.Uv - a.Uv) * weights.y;
            // The first corner's tint serves for the whole triangle.
            const Color color = Sample(batch.Picture, uv) * ToColor(a.Tint);
            // The result stays opaque: green at alpha 0.2 over black gives {0, 51, 0, 255}.
            image.At(x, y) = ToPixel(Lerp(ToColor(image.At(x, y)), color.WithAlpha(1), color.A));
        }
    }
}

} // namespace

Image PaintCanvas(const Canvas& canvas, glm::ivec2 size) {
    Image image(size.x, size.y, {0, 0, 0, 255});
    const auto vertex = [&](std::uint32_t index) { return canvas.Vertices().at(canvas.Indices().at(index)); };
    for (const Canvas::Batch& batch : canvas.Batches()) {
        for (std::uint32_t i = batch.FirstIndex; i < batch.FirstIndex + batch.IndexCount; i += 3) {
            PaintTriangle(image, batch, vertex(i), vertex(i + 1), vertex(i + 2));
        }
    }
    return image;
}

} // namespace redoubt
