/*
 * Moves its children by one scroll position, changed by dragging, flinging, the wheel or a jump. A
 * drag goes from `BeginDrag` through `Drag` to `EndDrag`: it moves the position at once and
 * collects its steps, from which `Refresh` works out a speed. After release `Glide` plays out that
 * speed, any wheel step and the spring back from an end. The range is measured from the children
 * whenever it is needed, so it follows changes in the content.
 */
#include "platform/widgets/ScrollView.h"

#include <cmath>

#include "platform/widgets/WidgetTree.h"

namespace redoubt {
namespace {

// Rates are per second, lengths in UI units.
constexpr float kFriction = 3.5f;
constexpr float kFrictionPastEnd = 30;
constexpr float kSpringRate = 14;
constexpr float kWheelRate = 20;
/// How quickly the speed of a fling forgets the earlier part of its drag.
constexpr float kSpeedMemoryRate = 25;
constexpr float kDragPastEnd = 0.35f;
constexpr float kWheelNotch = 90;
constexpr float kRestSpeed = 12;
constexpr float kRestDistance = 0.5f;
/// Slower than this, a list holds still enough to be tapped.
constexpr float kGlideSpeed = 150;

/// The share of the way that an exponential approach covers.
float Approach(float rate, float seconds) {
    // Two half steps cover as much as one whole step, so motion hardly depends on the frame rate.
    // Rate 14 over 1/60 s covers about 21% of the way.
    return 1 - std::exp(-rate * seconds);
}

} // namespace

ScrollView::ScrollView() {
    Touchable = true;
    ClipsChildren = true;
}

float ScrollView::Value() const {
    const Range range = Measure();
    return Fraction(position_ - range.Min, range.Length());
}

void ScrollView::SetValue(float value) {
    const Range range = Measure();
    JumpTo(Lerp(range.Min, range.Max, value));
}

float ScrollView::VisibleFraction() const {
    const float hidden = Measure().Length();
    // A view 400 long with 600 hidden shows 0.4 of its content.
    return hidden > 0 ? ViewLength() / (ViewLength() + hidden) : 1;
}

void ScrollView::ScrollTo(const Widget& descendant) {
    const Placement view = WidgetTree::Place(*this);
    const auto fromStart = [&](Vec2 corner) {
        // The corner's distance from the view's start on screen, plus what is already scrolled, is
        // its place in the unscrolled content.
        return position_ + Along(view.ToLocal(descendant.SpotToScreen(corner)) - Vec2(0, view.Size.y));
    };
    const float start = fromStart(spot::kTopLeft);
    const float end = fromStart(spot::kBottomRight) + EndPadding;
    const Range range = Measure();
    // Stays put if the widget is in view already. A view 400 long at position 0 goes to 160 to
    // show a row from 500 to 560. `start` wins for a widget longer than the view, so its beginning
    // shows.
    JumpTo(Clamp(std::min(start, std::max(position_, end - ViewLength())), range.Min, range.Max));
}

bool ScrollView::IsMoving() const {
    return dragging_ || springing_ || velocity_ != 0 || wheelStep_ != 0;
}

void ScrollView::OnDisable() {
    dragging_ = false;
    // Jumping to the current position clears all motion, so the view does not resume a fling when
    // enabled again.
    JumpTo(position_);
}

void ScrollView::Refresh() {
    const float seconds = Time().RealDelta;
    // The speed below is divided by this time; a step dragged meanwhile waits for the next
    // refresh.
    if (seconds <= 0) return;
    // A step left over after release still counts toward the fling. A finger that rests adds steps
    // of 0, which wear the speed down before it lets go.
    if (dragging_ || dragStep_ != 0) {
        velocity_ = Lerp(velocity_, dragStep_ / seconds, Approach(kSpeedMemoryRate, seconds));
        dragStep_ = 0;
    } else {
        Glide(seconds);
    }
}

Vec2 ScrollView::ChildOffset() const {
    return Axis == ScrollAxis::Horizontal ? Vec2(-position_, 0) : Vec2(0, position_);
}

ScrollView::Range ScrollView::Measure() const {
    const Rect content = WidgetTree::ContentBounds(*this);
    const Vec2 size = Size();
    const float start = Along(Vec2(content.X, content.Max().y - size.y));
    // Rows 1000 long in a view of 400 reach 1000 below its top, so the end is at 600. Overhangs of
    // up to half a unit count as none, in the next line.
    const float end = Along(Vec2(content.Max().x, content.Y - size.y)) + EndPadding - std::abs(Along(size));
    return {start < -kRestDistance ? start : 0, end > kRestDistance ? end : 0};
}

bool ScrollView::IsGliding() const {
    return !dragging_ && std::abs(velocity_) > kGlideSpeed;
}

void ScrollView::BeginDrag() {
    // Catches a gliding list where it is.
    JumpTo(position_);
    dragging_ = true;
}

void ScrollView::Drag(Vec2 pixels) {
    if (!dragging_) return;
    const Placement view = WidgetTree::Place(*this);
    // Adding the origin makes `ToLocal` convert a distance instead of a point. The sign is turned
    // because content follows the finger: dragging up scrolls toward the end.
    const float step = -Along(view.ToLocal(view.Origin + pixels));
    const Range range = Measure();
    // Past an end the content lags behind the finger, so work in the finger's own distances.
    const auto scalePastEnd = [&](float position, float factor) {
        const float inside = Clamp(position, range.Min, range.Max);
        return inside + (position - inside) * factor;
    };
    // At 35 past the end the finger has gone 100; 20 more make 120, which shows as 42.
    const float moved = scalePastEnd(scalePastEnd(position_, 1 / kDragPastEnd) + step, kDragPastEnd);
    dragStep_ += moved - position_;
    position_ = moved;
}

void ScrollView::TurnWheel(float notches) {
    if (dragging_) return;
    const Range range = Measure();
    velocity_ = 0;
    // Notches add to what is still to be scrolled, and the target stays in range. At position 50,
    // one notch back asks for -40 and gets a step of -50.
    wheelStep_ = Clamp(position_ + wheelStep_ - notches * kWheelNotch, range.Min, range.Max) - position_;
}

void ScrollView::Glide(float seconds) {
    const float wheeled =
        std::abs(wheelStep_) < kRestDistance ? wheelStep_ : wheelStep_ * Approach(kWheelRate, seconds);
    wheelStep_ -= wheeled;
    position_ += wheeled;

    const Range range = Measure();
    const float friction = position_ < range.Min || position_ > range.Max ? kFrictionPastEnd : kFriction;
    const float slowing = velocity_ * Approach(friction, seconds);
    // The exact distance covered while the speed decays: a fling at 700 under friction 3.5 runs
    // about 200 units in all.
    position_ += slowing / friction;
    velocity_ = std::abs(velocity_) < kRestSpeed ? 0 : velocity_ - slowing;

    const float inside = Clamp(position_, range.Min, range.Max);
    springing_ = std::abs(position_ - inside) > kRestDistance;
    position_ = springing_ ? Lerp(position_, inside, Approach(kSpringRate, seconds)) : inside;
}

// Neither clamps nor ends a drag; `Glide` springs back from a position out of range.
void ScrollView::JumpTo(float position) {
    position_ = position;
    velocity_ = dragStep_ = wheelStep_ = 0;
    springing_ = false;
}

} // namespace redoubt
