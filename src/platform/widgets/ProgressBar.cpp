/*
 * Keeps a value from 0 to 1 and, on refresh, copies it to the foreground's fill and the slider's
 * thumb. Touches on a slider go through `SetValue` too.
 */
#include "platform/widgets/ProgressBar.h"

namespace redoubt {

void ProgressBar::SetValue(float value) {
    value = Clamp01(value);
    // Compared after clamping, so setting 1.5 on a full bar sends no signal.
    if (value == value_) return;
    value_ = value;
    Changed();
}

void ProgressBar::Refresh() {
    if (!Foreground) return;
    if (Foreground->Fill == FillMode::None) Foreground->Fill = FillMode::FromLeft;
    Foreground->FillAmount = value_;
}

Slider::Slider() {
    Touchable = true;
    MinTouchSize = kFingerSize;
}

void Slider::Refresh() {
    ProgressBar::Refresh();
    // Only the relative parts change; the thumb's offsets keep its width.
    if (Thumb) Thumb->Edges.Left.Relative = Thumb->Edges.Right.Relative = Value();
}

void Slider::OnPress(bool pressed, const Touch& touch) {
    if (pressed) OnDrag(touch);
}

void Slider::OnDrag(const Touch& touch) {
    SetValue(ScreenToSpot(touch.Position).x);
}

Vec2 Slider::TouchSize(Vec2 size) const {
    // At either end, half the thumb hangs over the track.
    return ProgressBar::TouchSize({size.x + kFingerSize / 2, size.y});
}

} // namespace redoubt
