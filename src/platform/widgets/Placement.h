#pragma once

#include "platform/core/Color.h"

namespace redoubt {

/// Where a box lies on screen, and what it inherits from above. Its own space is UI units from its bottom left.
struct Placement {
    glm::mat2 Axes{1};
    Vec2 Origin{0, 0};
    Vec2 Size{0, 0};
    Rect Clip; ///< in pixels
    float Alpha = 1;
    Color Shade = kWhite;

    Vec2 ToScreen(Vec2 local) const { return Origin + Axes * local; }
    /// Far outside the box when it is scaled to nothing.
    Vec2 ToLocal(Vec2 pixel) const;
    Rect Bounds() const;
    bool IsFadedOut() const { return Alpha < 0.004f; }
    bool IsVisible() const;

    /// Applies `change` about a point given as a fraction of the box.
    void Transform(const glm::mat2& change, Vec2 pivot);
};

Rect Between(Vec2 from, Vec2 to);
/// Of size 0 along an axis on which the two do not meet.
Rect Intersection(const Rect& a, const Rect& b);
Rect Union(const Rect& a, const Rect& b);
/// Edges count, so a box of size 0 can meet another.
bool Meets(const Rect& a, const Rect& b);

} // namespace redoubt
