#pragma once

#include "platform/core/Curve.h"
#include "platform/widgets/Widget.h"

namespace redoubt {

/// What the two joysticks share: one finger, a knob, and axes that blend toward where the finger pushes.
class GUIMoveTouchPad : public Widget {
public:
    /// The finger's travel for full speed.
    float PxRadiusWalk() const { return RadiusTo(*WalkLimit); }

    void OnEnable() override;
    void Update() override;

    /// The joystick, which holds the knob and the markers.
    Ref<Widget> Base, JoyStick;
    /// A marker level with the joystick's centre, and one walk radius from it.
    Ref<Widget> WalkLimit;
    /// Axis over the signed offset in walk radii.
    Curve Distribution{{-1, -1}, {-0.12f, 0}, {0.12f, 0}, {1, 1}};

    /// -1..1.
    float AxisX = 0, AxisY = 0;
    bool IsTouched = false;

protected:
    void OnPress(bool pressed, const Touch& touch) override;
    /// Sets the targets for a finger `offset` pixels from the centre, and holds the knob within `knobRadius`.
    void Push(Vec2 offset, float knobRadius);
    float RadiusTo(const Widget& marker) const;
    Vec2 Centre() const;

    float NewAxisX = 0, NewAxisY = 0;
    int FingerID = -1;

private:
    void LetGo();
    /// Whether the pad should follow `touch`, which has just landed, instead of the finger it follows now.
    virtual bool Prefers(const Touch&) const { return true; }
    virtual void Follow(Vec2 offset) = 0;
    /// While the pad is touched but its finger has gone.
    virtual void Lost() {}
};

/// The floating joystick: it centres itself under the finger that lands.
class GUIMoveTouchPadDy final : public GUIMoveTouchPad {
public:
    /// Screen pixels.
    Vec2 CenterTouchPos() const { return Centre(); }

    void OnEnable() override;
    void Update() override;

    Ref<Widget> Background;

private:
    void OnPress(bool pressed, const Touch& touch) override;
    /// A finger that walks keeps the pad; of those that land together, the nearest to the centre takes it.
    bool Prefers(const Touch& touch) const override;
    void Follow(Vec2 offset) override { Push(offset, PxRadiusWalk()); }
    void Lost() override { Follow(Vec2(0)); }

    /// Where the centre was before the fingers of this frame moved it.
    Vec2 centreBeforeLanding_{0};
};

/// The fixed joystick, with a dead zone and a knob that travels beyond the walk radius.
class GUIMoveTouchPadSt final : public GUIMoveTouchPad {
public:
    float PxRadiusSprint() const { return RadiusTo(*SprintLimit); }
    float PxRadiusDeadZone() const { return RadiusTo(*DeadZone); }

    /// Markers like `WalkLimit`.
    Ref<Widget> SprintLimit, DeadZone;

private:
    void Follow(Vec2 offset) override;
};

} // namespace redoubt
