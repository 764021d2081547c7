/*
 * Checks the outlines of the sprites in the painted atlas from both sides: they must be wide
 * enough for inked texels together with the reach of filtering, and smoke's must be clearly
 * smaller than its box. Texel positions are turned into shares of the sprite's box before they are
 * held against its outline.
 */
#include <gtest/gtest.h>

#include "platform/render/effects/EffectSprite.h"

namespace redoubt {
namespace {

/// Whether `at` (a share across and up the box) lies inside the outline, whose corners run counter-clockwise.
bool Inside(const SpriteOutline& outline, Vec2 at) {
    for (std::size_t k = 0; k < outline.size(); ++k) {
        const Vec2 from = outline[k], to = outline[(k + 1) % outline.size()];
        if (glm::length(to - from) < 1e-6f) continue;
        const Vec2 edge = to - from, offset = at - from;
        // A negative cross product means the point lies to the right of this edge, hence outside.
        // This works for convex outlines alone.
        if (edge.x * offset.y - edge.y * offset.x < -1e-5f) return false;
    }
    return true;
}

TEST(EffectSprite, AnOutlineHoldsEveryTexelThatFilteringReachesAndLeavesSmokesClearCornersOut) {
    const EffectAtlas atlas = PaintEffectAtlas();
    const Image& picture = atlas.Texture->Picture();
    for (std::size_t sprite = 0; sprite < kEffectSpriteCount; ++sprite) {
        const SpriteOutline& outline = atlas.Outline(static_cast<EffectSprite>(sprite));
        const Canvas::Box uv = EffectSpriteUv(static_cast<EffectSprite>(sprite));
        const Vec2 texel = 1.0f / Vec2(picture.Width(), picture.Height());
        // Every texel of the box, and of its edge, that holds any ink, with the filter's reach each way.
        const glm::ivec2 low = glm::floor(uv.Min / texel) - 1.0f, high = glm::ceil(uv.Max / texel) + 1.0f;
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) {
                if (picture.At(x, y).a == 0) continue;
                for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
                    // Linear filtering fades to nothing one texel from the centre, so 0.99 is
                    // about as far as ink can show.
                    const Vec2 reached = (Vec2(x, y) + 0.5f + corner * 0.99f) * texel;
                    // Points past the box are brought back onto its border.
                    const Vec2 share = glm::clamp((reached - uv.Min) / (uv.Max - uv.Min), 0.0f, 1.0f);
                    ASSERT_TRUE(Inside(outline, share)) << "sprite " << sprite << " texel " << x << ", " << y;
                }
            }
        }
    }

    const SpriteOutline& smoke = atlas.Outline(EffectSprite::Smoke);
    // Shoelace sum in shares of the box, whose area is 1.
    float area = 0;
    for (std::size_t k = 0; k < smoke.size(); ++k)
        area += (smoke[k].x * smoke[(k + 1) % smoke.size()].y - smoke[(k + 1) % smoke.size()].x * smoke[k].y) / 2;
    EXPECT_LT(area, 0.8f);
}

} // namespace
} // namespace redoubt
