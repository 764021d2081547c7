#pragma once

#include <optional>
#include <string_view>

#include "platform/render/Canvas.h"

namespace redoubt {

/// The white pictures that effects are made of.
enum class EffectSprite { Soft, Blob, Smoke, Spark, Star, Flash, Ring, Disc, Square, Shard, Hole, Splat, Beam, Tracer };

/// By its name in lower case.
std::optional<EffectSprite> EffectSpriteNamed(std::string_view name);
/// One texture that holds them all.
TexturePtr PaintEffectAtlas();
Canvas::Box EffectSpriteUv(EffectSprite sprite);

} // namespace redoubt
