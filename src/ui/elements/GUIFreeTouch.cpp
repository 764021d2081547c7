/*
 * Turns the fingers on a touch area into drags, taps and pinches. A press or release comes in
 * through DoPressEvent, which resets the state of the gesture and decides whether it was a tap.
 * Update then follows the finger while it is down and lets the last step glide out afterwards. The
 * finger count taken at the last press or release chooses whether a frame sends Move or goes to
 * Pinch.
 */
#include "ui/elements/GUIFreeTouch.h"

#include <utility>

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

constexpr float kReferenceWidth = 960;
// Squared lengths of the smoothed step.
constexpr float kTapStep = 1, kRestStep = 0.01f;

float SqrLength(Vec2 v) {
    return glm::dot(v, v);
}

float SqrSpread(std::span<const Touch> touches) {
    return SqrLength(touches[0].Position - touches[1].Position);
}

} // namespace

GUIFreeTouch& GUIFreeTouch::Build(Widget& sheet) {
    Widget& area = kit::Group(sheet, "Free Touch");
    area.Touchable = true;
    auto& touch = area.Owner().Add<GUIFreeTouch>();
    area.Pressed.Connect(touch, [&touch](bool pressed, const Touch& finger) {
        // With its start at minus infinity the press has lasted forever, so a canceled touch fails
        // the tap test in DoPressEvent.
        if (finger.Phase == TouchPhase::Canceled) touch.StartPressTime = -kInfinity;
        touch.DoPressEvent(pressed);
    });
    return touch;
}

void GUIFreeTouch::DoPressEvent(bool pressed) {
    const Input& input = System<Input>();
    for (const Touch& touch : input.Touches())
        if (touch.Phase == TouchPhase::Began) {
            FingerID = touch.FingerId;
            PrevTouchPos = touch.Position;
        }
    touchCount = static_cast<int>(input.Touches().size());
    if (touchCount > 1) initTouchSqrDist = SqrSpread(input.Touches());
    IsTouched = pressed;
    if (pressed) {
        StartPressTime = Time().Now;
        IsMoving = false; // It may have caught the last drag's glide.
        return;
    }
    // FollowFinger sets IsMoving even for a finger that rests, so once Update has seen the press,
    // the length of the last smoothed step decides whether it was a tap.
    const bool wasTap = Time().Now - StartPressTime < TapDuration && (!IsMoving || SqrLength(AxisSmooth) < kTapStep);
    // A second release for the same press then measures an infinite time and sends no second tap.
    StartPressTime = -kInfinity;
    // While the drag glides out, Move reports no step of the finger's own.
    ExactDelta = Vec2(0);
    if (wasTap) Tap(input.PointerPosition());
}

void GUIFreeTouch::Update() {
    const Input& input = System<Input>();
    // The release of a finger that was handed over goes to its first owner, which may be gone by then.
    if (IsTouched && input.Touches().empty()) DoPressEvent(false);

    if (IsTouched)
        FollowFinger();
    else if (!Glide())
        return;
    touchCount < 2 ? Move(AxisSmooth, ExactDelta, input.PointerPosition()) : Pinch();
}

void GUIFreeTouch::FollowFinger() {
    const Input& input = System<Input>();
    if (const Touch* finger = input.FindTouch(FingerID)) {
        ExactDelta = finger->Position - PrevTouchPos;
        PrevTouchPos = finger->Position;
    }
    // On a screen 1920 wide a step of 100 pixels gives 100 * 0.08 * 960 / 1920 = 4, as 50 pixels
    // do on one 960 wide.
    AxisSmooth = ExactDelta * (Sensitivity * kReferenceWidth / static_cast<float>(System<Screen>().Width()));
    if (!IsMoving) BeginMove(input.PointerPosition());
    IsMoving = true;
}

bool GUIFreeTouch::Glide() {
    AxisSmooth = Lerp(AxisSmooth, Vec2(0), 60 / Smoothing * Time().Delta);
    // A press that catches a glide and ends before the next Update leaves a long step with
    // IsMoving off; that step then dies down without sending Move.
    if (SqrLength(AxisSmooth) >= kRestStep) return IsMoving;
    IsMoving = false;
    EndMove(System<Input>().PointerPosition());
    return false;
}

void GUIFreeTouch::Pinch() {
    const std::span<const Touch> touches = System<Input>().Touches();
    // The count that led here dates from the last press or release, and SqrSpread reads two
    // touches, so the current number is checked again.
    if (touches.size() < 2) return;
    const float spread = SqrSpread(touches);
    // Fingers that go from 100 to 120 pixels apart send 14400 - 10000 = 4400, and 14400 becomes
    // the base for the next frame.
    Zoom(spread - std::exchange(initTouchSqrDist, spread));
}

} // namespace redoubt
