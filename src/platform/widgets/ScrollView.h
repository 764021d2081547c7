#pragma once

#include "platform/widgets/Widget.h"

namespace redoubt {

enum class ScrollAxis { Horizontal, Vertical };

/// A clipped box whose children are moved by dragging, flinging and the mouse wheel. Anchor them to the view as if it
/// were not scrolled (rows downward from its top, or rightward from its left): it measures those that are switched on
/// by itself, looking through groups that merely fill it. A drag that begins on a child cancels that child's click.
class ScrollView : public Widget {
public:
    ScrollView();

    ScrollAxis Axis = ScrollAxis::Vertical;
    /// Room after the last child, in UI units.
    float EndPadding = 0;

    /// 0 at the start (left or top) and 1 at the end; 0 when everything fits.
    float Value() const;
    /// Jumps there and stops gliding.
    void SetValue(float value);
    void ResetPosition() { SetValue(0); }
    /// The share of the content in view; 1 when everything fits.
    float VisibleFraction() const;
    /// Scrolls just far enough to show `descendant` whole.
    void ScrollTo(const Widget& descendant);
    /// True while it is dragged, glides or springs back.
    bool IsMoving() const;

protected:
    void OnDisable() override;
    void Refresh() override;
    Vec2 ChildOffset() const override;

private:
    friend class TouchRouter;

    /// The positions at which the view shows the content's start (never above 0) and its end (never below 0).
    struct Range {
        float Min = 0;
        float Max = 0;
        float Length() const { return Max - Min; }
    };

    Range Measure() const;
    /// The part of a vector in UI units that points from the start toward the end.
    float Along(Vec2 vector) const { return Axis == ScrollAxis::Horizontal ? vector.x : -vector.y; }
    float ViewLength() const { return std::abs(Along(Size())); }
    bool IsGliding() const;
    void BeginDrag();
    void Drag(Vec2 pixels);
    void EndDrag() { dragging_ = false; }
    void TurnWheel(float notches);
    void Glide(float seconds);
    void JumpTo(float position);

    float position_ = 0;  ///< UI units scrolled toward the end
    float velocity_ = 0;  ///< UI units a second
    float dragStep_ = 0;  ///< dragged since the last refresh
    float wheelStep_ = 0; ///< what the wheel asked for and has not been scrolled yet
    bool dragging_ = false;
    bool springing_ = false;
};

} // namespace redoubt
