/*
 * Follows one finger and turns its offset from the joystick's centre into movement axes. OnPress
 * chooses the finger, Update passes its offset through the subclass's Follow to Push, which sets
 * the target axes and the knob, and AxisX and AxisY then blend toward those targets. The
 * subclasses differ in which finger they prefer, in how far the knob travels and in whether the
 * base moves.
 */
#include "battle/player/controls/GUIMoveTouchPad.h"

#include "battle/player/controls/TouchPads.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"

namespace redoubt {
namespace {

/// Shares a second.
constexpr float kAxisBlend = 20, kBackgroundFade = 2;

float SquaredDistance(Vec2 a, Vec2 b) {
    return glm::dot(a - b, a - b);
}

} // namespace

Vec2 GUIMoveTouchPad::Centre() const {
    return Base->SpotToScreen(spot::kCenter);
}

float GUIMoveTouchPad::RadiusTo(const Widget& marker) const {
    // The floor of one pixel keeps Push from dividing by zero when a marker lies on the centre.
    return std::max(std::abs(marker.SpotToScreen(spot::kCenter).x - Centre().x), 1.0f);
}

void GUIMoveTouchPad::OnEnable() {
    AxisX = AxisY = 0;
    LetGo();
}

void GUIMoveTouchPad::LetGo() {
    NewAxisX = NewAxisY = 0;
    IsTouched = false;
    FingerID = -1;
    JoyStick->Owner().SetLocalPosition(Vec3(0));
}

void GUIMoveTouchPad::OnPress(bool pressed, const Touch& touch) {
    if (pressed) {
        IsTouched = true;
        if (Prefers(touch)) FingerID = touch.FingerId;
    } else if (touch.FingerId == FingerID) {
        LetGo();
    }
}

void GUIMoveTouchPad::Push(Vec2 offset, float knobRadius) {
    const Vec2 AxisDelta = offset / PxRadiusWalk();
    NewAxisX = Distribution.Evaluate(AxisDelta.x);
    NewAxisY = Distribution.Evaluate(AxisDelta.y);
    JoyStick->MoveToScreen(Centre() + Vec2(ClampLength(Vec3(offset, 0), knobRadius)));
}

void GUIMoveTouchPad::Update() {
    if (const Touch* finger = System<Input>().FindTouch(FingerID))
        Follow(finger->Position - Centre());
    else if (IsTouched)
        Lost();
    const bool live = PadsAreLive();
    // With 20 shares a second, a frame of 0.02 seconds closes 0.4 of the gap to the target. When
    // the pads are not live the axes skip the blend and read 0 at once.
    AxisX = live ? Lerp(AxisX, NewAxisX, kAxisBlend * Time().Delta) : 0;
    AxisY = live ? Lerp(AxisY, NewAxisY, kAxisBlend * Time().Delta) : 0;
}

void GUIMoveTouchPadDy::OnEnable() {
    GUIMoveTouchPad::OnEnable();
    Base->Owner().SetLocalPosition(Vec3(0));
    Background->Alpha = 0;
}

bool GUIMoveTouchPadDy::Prefers(const Touch& touch) const {
    const Touch* followed = System<Input>().FindTouch(FingerID);
    if (!followed || !followed->IsDown()) return true;
    // Only a finger still in its landing phase can lose the pad, so a second thumb cannot take
    // over a walk in progress.
    if (followed->Phase != TouchPhase::Began) return false;
    return SquaredDistance(touch.Position, centreBeforeLanding_) <
           SquaredDistance(followed->Position, centreBeforeLanding_);
}

void GUIMoveTouchPadDy::OnPress(bool pressed, const Touch& touch) {
    const Touch* followed = System<Input>().FindTouch(FingerID);
    // Recorded only when no followed finger is down. The first finger to land moves the base onto
    // itself, so a second one in the same frame must be measured against the old centre.
    if (pressed && !(followed && followed->IsDown())) centreBeforeLanding_ = CenterTouchPos();
    const int before = FingerID;
    GUIMoveTouchPad::OnPress(pressed, touch);
    if (pressed && FingerID != before) Base->MoveToScreen(touch.Position);
    // Letting go stops the player at once here, where the base class would let the axes blend down
    // to 0.
    if (!IsTouched) AxisX = AxisY = 0;
}

void GUIMoveTouchPadDy::Update() {
    GUIMoveTouchPad::Update();
    // A fade of 2 a second takes the background from full to nothing in half a second.
    Background->Alpha = IsTouched ? 1 : MoveTowards(Background->Alpha, 0, kBackgroundFade * Time().Delta);
}

void GUIMoveTouchPadSt::Follow(Vec2 offset) {
    // Inside the dead zone the knob rests at the centre as well. Outside it the whole offset
    // counts, without subtracting the dead zone.
    Push(glm::length(offset) < PxRadiusDeadZone() ? Vec2(0) : offset, PxRadiusSprint());
}

} // namespace redoubt
