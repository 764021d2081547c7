#pragma once

#include "platform/widgets/Widget.h"

namespace redoubt {

/// The part of the screen that no control covers. It turns the fingers there into drags, taps and pinches.
/// Positions are screen pixels.
class GUIFreeTouch final : public Component {
public:
    /// Fills `sheet`.
    static GUIFreeTouch& Build(Widget& sheet);

    /// A press shorter than this many seconds may be a tap.
    float TapDuration = 0.125f;
    /// From pixels to the smoothed step, on a screen 960 pixels wide.
    float Sensitivity = 0.08f;
    /// A released drag loses one part in this many each sixtieth of a second.
    float Smoothing = 10;

    Signal<Vec2> BeginMove;
    /// With the smoothed step, the finger's own step and its position; also while a released drag glides out.
    Signal<Vec2, Vec2, Vec2> Move;
    /// In every frame of rest.
    Signal<Vec2> EndMove;
    Signal<Vec2> Tap;
    /// With the change of the squared distance between two fingers.
    Signal<float> Zoom;

    /// Also lets a control hand over the finger that is on it.
    void DoPressEvent(bool pressed);

    void Update() override;

private:
    void FollowFinger();
    /// False once it has come to rest.
    bool Glide();
    void Pinch();

    Vec2 AxisSmooth{0}, ExactDelta{0}, PrevTouchPos{0};
    bool IsTouched = false, IsMoving = false;
    int FingerID = -1;
    /// At the last press or release.
    int touchCount = 0;
    float initTouchSqrDist = 0;
    float StartPressTime = -kInfinity;
};

} // namespace redoubt
