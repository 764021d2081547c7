#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/render/Canvas.h"

namespace redoubt {

/// The white pictures that effects are made of.
enum class EffectSprite { Soft, Blob, Smoke, Spark, Star, Flash, Ring, Disc, Square, Shard, Hole, Splat, Beam, Tracer };

constexpr std::size_t kEffectSpriteCount = 14;

/// Eight corners, in turn round a sprite, each a share (0..1) across and up its box. Every texel that filtering reaches
/// outside them is clear, so drawing only this much of the box leaves every pixel as the whole box would.
using SpriteOutline = std::array<Vec2, 8>;

/// One texture that holds them all, and the outline of each.
struct EffectAtlas {
    const SpriteOutline& Outline(EffectSprite sprite) const { return Outlines.at(static_cast<std::size_t>(sprite)); }

    TexturePtr Texture;
    std::array<SpriteOutline, kEffectSpriteCount> Outlines;
};

/// By its name in lower case.
std::optional<EffectSprite> EffectSpriteNamed(std::string_view name);
EffectAtlas PaintEffectAtlas();
Canvas::Box EffectSpriteUv(EffectSprite sprite);

} // namespace redoubt
