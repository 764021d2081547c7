#pragma once

#include <vector>

#include "platform/core/Curve.h"
#include "platform/widgets/Widget.h"

namespace redoubt {

/// Turns a dragging finger into the look axes, and a press on the shoot button into held fire. One finger can do
/// both, or two can share the work.
class GUILookTouchPad final : public Widget {
public:
    /// The axis value that one pixel of drag feeds to `curve`.
    float AxisPerPixel() const;

    void OnEnable() override;
    void Update() override;

    /// The shoot button, and a marker on its rim, level with its centre.
    Ref<Widget> sprShootBack, tranShootLimit;
    /// For a screen 960 pixels wide.
    float Sensitivity = 2;
    float Smoothing = 0.1f;
    /// The player's setting.
    float SettingSensitivity = 1;
    /// Axis over the size of a step. It is straight, so that a drag turns as far at any speed and frame rate.
    Curve curve{{0, 0}, {10000, 10000}};

    float AxisX = 0, AxisY = 0;
    bool IsTouched = false;
    bool FireHold = false;

private:
    void OnPress(bool pressed, const Touch& touch) override;
    bool IsOnShootButton(Vec2 pixel) const;
    float Response(float step) const;

    /// Those that are down on the pad, oldest first.
    std::vector<int> held_;
    int FingerID = -1, fireFinger_ = -1;
};

} // namespace redoubt
