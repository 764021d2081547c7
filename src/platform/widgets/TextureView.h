#pragma once

#include "platform/render/Texture.h"
#include "platform/widgets/Widget.h"

namespace redoubt {

/// A widget that shows a whole texture, such as the one a camera films into. Without one it draws nothing.
class TextureView : public Widget {
public:
    TexturePtr Picture;
    /// The part shown; beyond 0..1 it needs a texture that repeats.
    Rect Uv{0, 0, 1, 1};
    /// Trims the picture evenly to the box's shape instead of stretching it.
    bool Crop = false;
    /// Shows only the ellipse that fits the box.
    bool Round = false;

protected:
    void Draw(Painter& painter) override;
};

} // namespace redoubt
