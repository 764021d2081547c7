#include "battle/player/controls/TouchPads.h"

#include "battle/player/PlayerAssets.h"
#include "battle/player/controls/GUILookTouchPad.h"
#include "battle/player/controls/GUIMoveTouchPad.h"
#include "battle/player/motion/SmoothMouseLook.h"
#include "game/GameManager.h"
#include "ui/GUIManager.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

/// The share of the screen's width that moves; the rest looks.
constexpr float kMoveShare = 0.4f;
// In UI units.
constexpr float kWalkRadius = 72, kKnobSize = 72, kShootRadius = 55;
const Vec2 kStickFromCorner{170, 160}, kShootFromCorner{-150, 200};
/// With the look's sensitivity, a drag across the whole screen turns about 290 degrees.
constexpr float kLookSensitivity = 0.75f;
/// At the medium sensitivity setting.
constexpr float kDegreesPerMouseCount = 0.075f;
/// A point of the look pad that the battle screen leaves free of buttons.
constexpr Vec2 kFreeLookSpot{0.25f, 0.6f};

Widget& RimMarker(Widget& circle, std::string name) {
    return kit::Group(circle, std::move(name), Anchors::Around(spot::kRight, Vec2(0)));
}

GUIMoveTouchPadDy& AddMovePad(Widget& screen) {
    auto& pad = kit::Add<GUIMoveTouchPadDy>(screen, "MovePad", {.Right = {kMoveShare, 0}});
    pad.Touchable = true;
    Widget& base = kit::Group(pad, "Base", Anchors::Around(spot::kBottomLeft, Vec2(2 * kWalkRadius), kStickFromCorner));
    pad.Base = base;
    pad.WalkLimit = RimMarker(base, "WalkLimit");
    const Anchors rim = Anchors::Fill(-kKnobSize / 4);
    // A trace of it stays at rest, to show where the thumb goes.
    kit::Picture(base, "Hint", rim, "button round").Alpha = 0.3f;
    pad.Background = kit::Picture(base, "Background", rim, "button round");
    pad.JoyStick = kit::Picture(base, "JoyStick", Anchors::Around(spot::kCenter, Vec2(kKnobSize)), "disc", Tone::Text);
    pad.JoyStick->Alpha = 0.4f;
    return pad;
}

GUILookTouchPad& AddLookPad(Widget& screen) {
    auto& pad = kit::Add<GUILookTouchPad>(screen, "LookPad", {.Left = {kMoveShare, 0}});
    pad.Touchable = true;
    pad.Sensitivity = kLookSensitivity;
    const Anchors place = Anchors::Around(spot::kBottomRight, Vec2(2 * kShootRadius), kShootFromCorner);
    Sprite& shoot = kit::Picture(pad, "icnShoot", place, "button round");
    kit::Picture(shoot, "Icon", Anchors::Fill(kShootRadius / 2.4f), "icon:gps_fixed", Tone::Accent);
    pad.sprShootBack = shoot;
    pad.tranShootLimit = RimMarker(shoot, "tranShootLimit");
    return pad;
}

} // namespace

void AddTouchPads(Widget& screen) {
    GUIManager::Me->MoveTouchPadComponentDy = AddMovePad(screen);
    GUIManager::Me->LookTouchPadComponent = AddLookPad(screen);
}

bool PadsAreLive() {
    return GameManager::GameMode == GameMODE::PrepareStrike || GameManager::GameMode == GameMODE::Strike;
}

DesktopControls PadDesktopControls() {
    const GUIMoveTouchPadDy& move = *GUIManager::Me->MoveTouchPadComponentDy;
    const GUILookTouchPad& look = *GUIManager::Me->LookTouchPadComponent;
    // The pad's step shrinks as the window widens; a mouse count must not.
    const float degreesPerPixel =
        look.AxisPerPixel() / look.SettingSensitivity * PlayerAssets::Me->MouseLookComponent->sensitivity;
    DesktopControls controls;
    controls.MovePad = move.CenterTouchPos();
    controls.MoveRadius = move.PxRadiusWalk();
    controls.LookPad = look.SpotToScreen(kFreeLookSpot);
    controls.LookPixelsPerCount = kDegreesPerMouseCount / degreesPerPixel;
    return controls;
}

} // namespace redoubt
