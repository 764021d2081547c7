/*
 * Builds the four edges of a box from a few common shapes, then turns them into a rectangle for a
 * parent of known size. Each edge is a fraction of the parent plus an offset, so one set of
 * anchors serves parents of different sizes. Offsets grow rightward and upward, which is why
 * insets from the right and top are negated.
 */
#include "platform/widgets/Anchors.h"

namespace redoubt {

Anchors Anchors::Fill(float left, float bottom, float right, float top) {
    return {{0, left}, {0, bottom}, {1, -right}, {1, -top}};
}

Anchors Anchors::At(Vec2 spot, Vec2 size, Vec2 offset) {
    const Vec2 min = offset - size * spot;
    // Spot {1, 1}, size {100, 40} and offset {-10, -10} give offsets from -110 to -10 across and
    // -50 to -10 up: ten units in from the top right corner.
    return {{spot.x, min.x}, {spot.y, min.y}, {spot.x, min.x + size.x}, {spot.y, min.y + size.y}};
}

Anchors Anchors::Around(Vec2 spot, Vec2 size, Vec2 offset) {
    // Cancels the shift by `size * spot` in `At`, which leaves `offset - size / 2` as the lower
    // corner.
    return At(spot, size, offset + size * (spot - 0.5f));
}

Anchors Anchors::TopBand(float height, float inset, float margin) {
    return {{0, margin}, {1, -inset - height}, {1, -margin}, {1, -inset}};
}

Anchors Anchors::BottomBand(float height, float inset, float margin) {
    return {{0, margin}, {0, inset}, {1, -margin}, {0, inset + height}};
}

Anchors Anchors::LeftBand(float width, float inset, float margin) {
    return {{0, inset}, {0, margin}, {0, inset + width}, {1, -margin}};
}

Anchors Anchors::RightBand(float width, float inset, float margin) {
    return {{1, -inset - width}, {0, margin}, {1, -inset}, {1, -margin}};
}

void Anchors::SetRelative(Vec2 spot) {
    Left.Relative = Right.Relative = spot.x;
    Bottom.Relative = Top.Relative = spot.y;
}

Rect Anchors::Resolve(Vec2 parentSize) const {
    // Offsets are subtracted apart, so that a box of fixed size keeps exactly that size wherever it is.
    const float width = (Right.Relative - Left.Relative) * parentSize.x + (Right.Offset - Left.Offset);
    const float height = (Top.Relative - Bottom.Relative) * parentSize.y + (Top.Offset - Bottom.Offset);
    return {Left.Relative * parentSize.x + Left.Offset, Bottom.Relative * parentSize.y + Bottom.Offset,
            std::max(0.0f, width), std::max(0.0f, height)};
}

} // namespace redoubt
