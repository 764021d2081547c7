/*
 * Draws a texture into the widget's box, stretched or cropped, as a rectangle or an ellipse.
 */
#include "platform/widgets/TextureView.h"

#include "platform/widgets/art/Painter.h"

namespace redoubt {

void TextureView::Draw(Painter& painter) {
    const Vec2 room = painter.Size();
    if (!Picture || room.x <= 0 || room.y <= 0) return;
    Rect uv = Uv;
    if (Crop) {
        const Vec2 stretch = room / (glm::abs(Uv.Size()) * Vec2(Picture->Width(), Picture->Height()));
        // A 200 by 100 picture in a square box gives stretch ratios 1 to 2, so half its width and
        // its full height show.
        const Vec2 half = Uv.Size() * stretch / std::max(stretch.x, stretch.y) / 2.0f;
        uv = Between(Uv.Centre() - half, Uv.Centre() + half);
    }
    const Rect box = Between(painter.Snap({0, 0}), painter.Snap(room));
    if (Round) {
        painter.Ellipse(Picture, box, uv, Tint);
    } else {
        painter.Box(Picture, box, uv, Tint);
    }
}

} // namespace redoubt
