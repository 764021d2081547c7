#pragma once

#include "platform/render/Canvas.h"
#include "platform/render/effects/Effect.h"
#include "platform/render/gl/Resources.h"

namespace redoubt::gl {

/// Draws the unlit triangles that are made anew each frame, into the bound framebuffer.
class FlatPainter {
public:
    explicit FlatPainter(Resources& resources);

    void Draw(const Canvas& canvas, glm::ivec2 size);
    /// How effects meet what the framebuffer holds.
    enum class Layering {
        Over,
        /// Into a layer of smoke to be laid over the picture later, for effects that the picture holds too: each is
        /// added as much as the smoke behind it will hide of it, and hides as much of that smoke as it hides of the
        /// picture, so that the picture under the layer comes out as if the smoke had been drawn into it in turn.
        UnderLayer,
    };

    /// In the order given, behind whatever the depth buffer holds.
    void Draw(std::span<const EffectQuad> quads, const EffectAtlas& atlas, const Mat4& viewProjection,
              Layering layering = Layering::Over);
    /// Multiplies the whole picture by up to 2; if `tested`, only where the depth buffer holds nothing nearer than the
    /// middle of the depth range.
    void Tint(Color color, bool tested = false);

private:
    struct Vertex {
        Vec3 Position;
        Vec2 Uv;
        Pixel Tint; ///< premultiplied; without alpha it adds
    };

    void AddQuad(const std::array<Vec3, 4>& corners, Canvas::Box uv, Pixel tint);
    /// Only as much of the quad as its sprite inks: a quarter fewer pixels for smoke than the whole quad.
    void AddOutline(const std::array<Vec3, 4>& corners, Canvas::Box uv, const SpriteOutline& outline, Pixel tint);
    /// Hands over what was added, and starts anew.
    void Upload();
    void Prepare(const TexturePtr& texture, const Mat4& viewProjection, unsigned features = 0);

    Resources& resources_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> corners_;
    Buffer vertexBuffer_;
    Buffer cornerBuffer_;
    VertexArray layout_;
    /// For the canvas's batches whose texels fall on pixels.
    Sampler nearest_;
};

} // namespace redoubt::gl
