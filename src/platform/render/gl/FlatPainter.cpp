#include "platform/render/gl/FlatPainter.h"

#include <glm/gtc/matrix_transform.hpp>

namespace redoubt::gl {

FlatPainter::FlatPainter(Resources& resources) : resources_(resources) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, cornerBuffer_);
    SetAttribute(kPosition, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, Position));
    SetAttribute(kUv, 2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, Uv));
    SetAttribute(kTint, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, Tint));
    // A software renderer reads one texel in place of four, for about a tenth less time on the interface.
    glSamplerParameteri(nearest_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(nearest_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(nearest_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(nearest_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void FlatPainter::Draw(const Canvas& canvas, glm::ivec2 size) {
    for (const CanvasVertex& vertex : canvas.Vertices())
        vertices_.push_back({Vec3(vertex.Position, 0), vertex.Uv, Premultiplied(vertex.Tint)});
    corners_ = canvas.Indices();
    Upload();
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    const Mat4 toClip = glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y));
    for (const Canvas::Batch& batch : canvas.Batches()) {
        Switch(GL_SCISSOR_TEST, batch.Clip.has_value());
        if (batch.Clip) {
            const glm::ivec2 low = glm::round(glm::clamp(batch.Clip->Min, Vec2(0), Vec2(size)));
            const glm::ivec2 high = glm::round(glm::clamp(batch.Clip->Max, Vec2(0), Vec2(size)));
            glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
        }
        glBlendFunc(GL_ONE, batch.Blend == CanvasBlend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        Prepare(batch.Picture, toClip);
        // The texture's own sampling otherwise.
        glBindSampler(kMainUnit, batch.Unfiltered ? static_cast<GLuint>(nearest_) : 0);
        DrawTriangles(batch.FirstIndex, batch.IndexCount);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindSampler(kMainUnit, 0);
}

void FlatPainter::Draw(std::span<const EffectQuad> quads, const EffectAtlas& atlas, const Mat4& viewProjection,
                       Layering layering) {
    for (const EffectQuad& quad : quads) {
        Pixel tint = Premultiplied(ToPixel(quad.Tint));
        if (quad.Additive) tint.a = 0;
        // Only smoke is drawn large enough for its clear corners to matter. A thin spark or tracer keeps its whole
        // quad: with several samples a pixel it is shaded at pixel centres, which an outline would move.
        if (quad.Sprite == EffectSprite::Smoke)
            AddOutline(quad.Corners, EffectSpriteUv(quad.Sprite), atlas.Outline(quad.Sprite), tint);
        else
            AddQuad(quad.Corners, EffectSpriteUv(quad.Sprite), tint);
    }
    const std::size_t count = corners_.size();
    Upload();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(false);
    glEnable(GL_BLEND);
    // Under a layer, with the smoke behind an effect of alpha a there as S of alpha s, the effect's colour C adds
    // C s and keeps S (1 - a); laid over the picture, which holds C + P (1 - a), that makes C + (1 - a) (S + (1 - s)
    // P).
    if (layering == Layering::UnderLayer)
        glBlendFuncSeparate(GL_DST_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // A quad's corners share its tint, and smoke covers the picture about three times over.
    Prepare(atlas.Texture, viewProjection, kOneTint);
    DrawTriangles(0, count);
}

void FlatPainter::Tint(Color color, bool tested) {
    // Blending the halved colour in from both sides multiplies by twice its value.
    AddQuad(EffectQuad::CornersAround(Vec3(0), kRight, kUp), {}, ToPixel(color * Color{0.5f, 0.5f, 0.5f, 0}));
    const std::size_t count = corners_.size();
    Upload();
    Switch(GL_DEPTH_TEST, tested);
    glDepthMask(false);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_DST_COLOR, GL_SRC_COLOR, GL_ZERO, GL_ONE);
    Prepare(nullptr, Mat4(1));
    DrawTriangles(0, count);
}

void FlatPainter::AddQuad(const std::array<Vec3, 4>& corners, Canvas::Box uv, Pixel tint) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    const Vec2 uvs[] = {uv.Min, {uv.Min.x, uv.Max.y}, uv.Max, {uv.Max.x, uv.Min.y}};
    for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], uvs[i], tint});
    corners_.insert(corners_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void FlatPainter::AddOutline(const std::array<Vec3, 4>& corners, Canvas::Box uv, const SpriteOutline& outline,
                             Pixel tint) {
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const Vec2 share : outline) {
        const Vec3 place = Lerp(Lerp(corners[0], corners[3], share.x), Lerp(corners[1], corners[2], share.x), share.y);
        vertices_.push_back({place, uv.Min + (uv.Max - uv.Min) * share, tint});
    }
    const auto count = static_cast<std::uint32_t>(outline.size());
    for (std::uint32_t i = 2; i < count; ++i) corners_.insert(corners_.end(), {first, first + i - 1, first + i});
}

void FlatPainter::Upload() {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices_).size_bytes(), vertices_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(corners_).size_bytes(), corners_.data(), GL_STREAM_DRAW);
    vertices_.clear();
    corners_.clear();
}

void FlatPainter::Prepare(const TexturePtr& texture, const Mat4& viewProjection, unsigned features) {
    if (texture) resources_.Bind(kMainUnit, texture);
    resources_.Use("flat", features | (texture ? kTextured : 0u)).Set("uViewProjection", viewProjection);
}

} // namespace redoubt::gl
