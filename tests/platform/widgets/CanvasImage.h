#pragma once

#include "platform/render/Canvas.h"

namespace redoubt {

/// Paints a canvas over black without a graphics card. Textures are read at the nearest texel.
Image PaintCanvas(const Canvas& canvas, glm::ivec2 size);

} // namespace redoubt
