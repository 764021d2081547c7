/*
 * Maps between a box's own units and screen pixels by a matrix and an origin, and offers the
 * rectangle arithmetic that goes with it.
 */
#include "platform/widgets/Placement.h"

namespace redoubt {

Vec2 Placement::ToLocal(Vec2 pixel) const {
    // Axes this flat have no usable inverse.
    if (std::abs(glm::determinant(Axes)) < 1e-8f) return Vec2(-1e8f);
    return glm::inverse(Axes) * (pixel - Origin);
}

Rect Placement::Bounds() const {
    const Vec2 across = Axes[0] * Size.x;
    const Vec2 up = Axes[1] * Size.y;
    // A corner is the origin plus neither, one or both edge vectors, so adding up their negative
    // parts gives the lowest point and their positive parts the highest, even when turned or
    // mirrored.
    return Between(Origin + glm::min(across, 0.0f) + glm::min(up, 0.0f),
                   Origin + glm::max(across, 0.0f) + glm::max(up, 0.0f));
}

bool Placement::IsVisible() const {
    if (IsFadedOut() || glm::determinant(Axes) == 0 || Clip.Width <= 0 || Clip.Height <= 0) return false;
    // A panel that has slid out exactly to the edge is out of sight.
    constexpr float kSliver = 0.25f;
    return Meets(Bounds(), Between(Clip.Min() + kSliver, Clip.Max() - kSliver));
}

void Placement::Transform(const glm::mat2& change, Vec2 pivot) {
    const Vec2 fixed = ToScreen(Size * pivot);
    // `change` stands on the right, so it acts in the box's own space. The origin is then moved to
    // put the pivot back where it was.
    Axes = Axes * change;
    Origin = fixed - Axes * (Size * pivot);
}

Rect Between(Vec2 from, Vec2 to) {
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    return Between(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

Rect Union(const Rect& a, const Rect& b) {
    return Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

bool Meets(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThanEqual(a.Min(), b.Max())) && glm::all(glm::lessThanEqual(b.Min(), a.Max()));
}

} // namespace redoubt
