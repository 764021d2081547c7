#pragma once

#include "platform/core/Math.h"

namespace redoubt {

/// Every screen is this many UI units high; its width follows from the aspect ratio.
constexpr float kUiHeight = 720;

/// Where one edge of a widget lies: `Relative` of the way across its parent (0 left or bottom, 1 right or top), plus
/// `Offset` UI units to the right or up.
struct Anchor {
    float Relative = 0;
    float Offset = 0;
    bool operator==(const Anchor&) const = default;
};

/// Points of a box, as fractions of it.
namespace spot {
constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
} // namespace spot

/// The four edges of a widget. By default it fills its parent.
struct Anchors {
    Anchor Left{0, 0};
    Anchor Bottom{0, 0};
    Anchor Right{1, 0};
    Anchor Top{1, 0};

    /// The parent's box less a margin.
    static Anchors Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
    static Anchors Fill(float left, float bottom, float right, float top);
    /// A box of `size` whose own `spot` lies on the parent's `spot`, moved by `offset`.
    static Anchors At(Vec2 spot, Vec2 size, Vec2 offset = {0, 0});
    /// A box of `size` whose centre lies on the parent's `spot`, moved by `offset`.
    static Anchors Around(Vec2 spot, Vec2 size, Vec2 offset = {0, 0});
    /// A strip along one side of the parent, `inset` away from that side and `margin` short of both its ends.
    static Anchors TopBand(float height, float inset = 0, float margin = 0);
    static Anchors BottomBand(float height, float inset = 0, float margin = 0);
    static Anchors LeftBand(float width, float inset = 0, float margin = 0);
    static Anchors RightBand(float width, float inset = 0, float margin = 0);

    /// Ties both edges of each axis to one point of the parent and keeps the offsets.
    void SetRelative(Vec2 spot);
    /// The box within a parent of `parentSize`, from its bottom left. Crossed edges give a size of 0.
    Rect Resolve(Vec2 parentSize) const;

    bool operator==(const Anchors&) const = default;
};

} // namespace redoubt
