/*
 * Splits the fingers held on the pad between two jobs: one can hold fire, and one steers the look.
 * OnPress hands out the roles as fingers land and lift, and Update turns the steering finger's
 * movement in the frame into AxisX and AxisY. With no such finger, or while the pads are not live,
 * both axes drop to 0.
 */
#include "battle/player/controls/GUILookTouchPad.h"

#include "battle/player/controls/TouchPads.h"
#include "game/GameManager.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/widgets/Widgets.h"

namespace redoubt {
namespace {

constexpr float kReferenceWidth = 960;
constexpr float kShootButtonResting = 0.8f;

} // namespace

float GUILookTouchPad::AxisPerPixel() const {
    return SettingSensitivity * Sensitivity * Smoothing * kReferenceWidth / System<Widgets>().ScreenPixels().x;
}

void GUILookTouchPad::OnEnable() {
    AxisX = AxisY = 0;
    IsTouched = FireHold = false;
    FingerID = fireFinger_ = -1;
    held_.clear();
}

void GUILookTouchPad::OnPress(bool pressed, const Touch& touch) {
    // Erasing first keeps an id from being listed twice, and makes a finger that presses again the
    // newest.
    std::erase(held_, touch.FingerId);
    if (pressed) held_.push_back(touch.FingerId);
    IsTouched = !held_.empty();

    if (pressed && !GameManager::AutoTrigger && IsOnShootButton(touch.Position)) fireFinger_ = touch.FingerId;
    if (!pressed && touch.FingerId == fireFinger_) fireFinger_ = -1;
    FireHold = fireFinger_ >= 0;

    // The newest finger that is not firing steers, and the firing finger does so only when it is
    // alone. With 3 on the button and 5 landing later, 5 steers; lifting 5 hands the look back to
    // 3.
    const auto looking = std::find_if(held_.rbegin(), held_.rend(), [&](int id) { return id != fireFinger_; });
    FingerID = looking == held_.rend() ? fireFinger_ : *looking;
}

bool GUILookTouchPad::IsOnShootButton(Vec2 pixel) const {
    const Vec2 centre = sprShootBack->SpotToScreen(spot::kCenter);
    return glm::distance(pixel, centre) < std::abs(tranShootLimit->SpotToScreen(spot::kCenter).x - centre.x);
}

float GUILookTouchPad::Response(float step) const {
    // The curve sees only the size of the step, so it needs no negative half.
    return std::copysign(curve.Evaluate(std::abs(step)), step);
}

void GUILookTouchPad::Update() {
    sprShootBack->Alpha = FireHold ? 1 : kShootButtonResting;

    const Touch* finger = System<Input>().FindTouch(FingerID);
    if (!finger || !PadsAreLive()) {
        AxisX = AxisY = 0;
        return;
    }
    const Vec2 AxisDelta = finger->Delta * AxisPerPixel();
    AxisX = Lerp(AxisX, Response(AxisDelta.x), 1 / Smoothing);
    AxisY = Lerp(AxisY, Response(AxisDelta.y), 1 / Smoothing);
}

} // namespace redoubt
