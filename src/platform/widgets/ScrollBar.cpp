/*
 * Mirrors a scroll view's position in a thumb and turns touches on the track back into positions.
 * The view alone holds the value; the bar remembers just where the thumb was gripped.
 */
#include "platform/widgets/ScrollBar.h"

namespace redoubt {
namespace {

/// As a fraction of the track.
constexpr float kShortestThumb = 0.08f;

} // namespace

ScrollBar::ScrollBar() {
    Touchable = true;
}

void ScrollBar::SetValue(float value) {
    if (View) View->SetValue(value);
}

void ScrollBar::Refresh() {
    if (!View || !Thumb) return;
    const float length = ThumbLength();
    // The thumb's start has only the rest of the track to travel: at length 0.25, value 1 puts it
    // at 0.75.
    const float start = Value() * (1 - length);
    Thumb->Alpha = length < 1 ? 1 : 0;
    if (View->Axis == ScrollAxis::Horizontal) {
        Thumb->Edges.Left = {start, 0};
        Thumb->Edges.Right = {start + length, 0};
    } else {
        Thumb->Edges.Top = {1 - start, 0};
        Thumb->Edges.Bottom = {1 - start - length, 0};
    }
}

void ScrollBar::OnPress(bool pressed, const Touch& touch) {
    if (!pressed || !View) return;
    const float length = ThumbLength();
    grip_ = TrackFraction(touch.Position) - Value() * (1 - length);
    // A press beside the thumb takes it by its middle, so it jumps to the finger.
    if (grip_ < 0 || grip_ > length) grip_ = length / 2;
    OnDrag(touch);
}

void ScrollBar::OnDrag(const Touch& touch) {
    if (View) SetValue(Fraction(TrackFraction(touch.Position) - grip_, 1 - ThumbLength()));
}

float ScrollBar::ThumbLength() const {
    return std::max(BarSize(), kShortestThumb);
}

float ScrollBar::TrackFraction(Vec2 pixel) const {
    const Vec2 spot = ScreenToSpot(pixel);
    // Flipped because a vertical track runs downward while `spot.y` grows upward.
    return View->Axis == ScrollAxis::Horizontal ? spot.x : 1 - spot.y;
}

} // namespace redoubt
