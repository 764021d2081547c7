#pragma once

#include "platform/widgets/Sprite.h"

namespace redoubt {

/// A track whose `Foreground` is filled to the value: from the left, unless that sprite has a `Fill` of its own.
class ProgressBar : public Sprite {
public:
    Ref<Sprite> Foreground;

    /// The value changed, whether by code or by a finger.
    Signal<> Changed;

    float Value() const { return value_; }
    /// Clamps to 0..1. Not-a-number, as from 0 / 0, counts as 0.
    void SetValue(float value);
    /// Empty when `whole` is 0.
    void SetRatio(float part, float whole) { SetValue(whole != 0 ? part / whole : 0); }

protected:
    void Refresh() override;

private:
    float value_ = 0;
};

/// A progress bar that a finger sets, from left to right.
class Slider : public ProgressBar {
public:
    Slider();

    /// A child whose left and right anchors are tied to the value.
    Ref<Widget> Thumb;

protected:
    void Refresh() override;
    void OnPress(bool pressed, const Touch& touch) override;
    void OnDrag(const Touch& touch) override;
    bool KeepsDrags() const override { return true; }
    Vec2 TouchSize(Vec2 size) const override;
};

} // namespace redoubt
