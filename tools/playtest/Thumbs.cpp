/*
 * Plays the battle screen by injecting touch events, with a separate finger for moving, looking,
 * shooting and tapping buttons. The constructor puts two fingers on the pads and steps the game
 * until they have landed; after that the methods only queue events, and the caller must step the
 * game for them to take effect.
 */
#include "playtest/Thumbs.h"

#include "battle/player/PlayerAssets.h"
#include "battle/player/controls/GUILookTouchPad.h"
#include "battle/player/controls/GUIMoveTouchPad.h"
#include "battle/player/controls/TouchPads.h"
#include "battle/player/motion/SmoothMouseLook.h"
#include "platform/input/Input.h"
#include "platform/widgets/Widgets.h"
#include "playtest/PlayedGame.h"
#include "ui/GUIManager.h"

namespace redoubt {
namespace {

// Distinct ids keep the touches apart, so that shooting or tapping does not disturb the fingers on
// the pads.
enum Finger { kMoveFinger = 1, kLookFinger, kFireFinger, kButtonFinger };

Input& InputOf(PlayedGame& game) {
    return game.GetWorld().Get<Input>();
}

} // namespace

Thumbs::Thumbs(PlayedGame& game) : game_(game) {
    const DesktopControls pads = PadDesktopControls();
    if (!pads.MovePad || !pads.LookPad) throw PlayError("there are no pads to put the thumbs on");
    stick_ = *pads.MovePad;
    look_ = *pads.LookPad;
    InputOf(game).Inject(input_event::FingerDown{kMoveFinger, stick_});
    InputOf(game).Inject(input_event::FingerDown{kLookFinger, look_});
    while (InputOf(game).HasPendingEvents()) game.Step();
    // Delivered events do not prove a hit: something else may have taken the touch, so the pads
    // themselves are asked.
    if (!GUIManager::Me->LookTouchPadComponent->IsTouched || !GUIManager::Me->MoveTouchPadComponentDy->IsTouched)
        throw PlayError("the pads are hidden or covered");
}

Thumbs::~Thumbs() {
    Trigger(false);
    for (const Finger finger : {kMoveFinger, kLookFinger}) InputOf(game_).Inject(input_event::FingerUp{finger});
}

void Thumbs::Walk(Vec2 axes) {
    const float radius = GUIManager::Me->MoveTouchPadComponentDy->PxRadiusWalk();
    // Measured from the landing point and not from the last position, so zero axes bring the stick
    // back to rest.
    InputOf(game_).Inject(input_event::FingerMove{kMoveFinger, stick_ + axes * radius});
}

void Thumbs::Turn(Vec2 degrees) {
    const float degreesPerAxis = PlayerAssets::Me->MouseLookComponent->sensitivityAmt;
    // Unlike the stick, this position accumulates. At 0.1 axis per pixel and 2 degrees per axis,
    // 10 degrees are a drag of 50 pixels.
    look_ += degrees / (GUIManager::Me->LookTouchPadComponent->AxisPerPixel() * degreesPerAxis);
    InputOf(game_).Inject(input_event::FingerMove{kLookFinger, look_});
}

void Thumbs::LookAt(Vec3 point, float maxDegrees) {
    const SmoothMouseLook& look = *PlayerAssets::Me->MouseLookComponent;
    const Vec3 toward = Normalized(point - PlayerAssets::Me->Owner().Position());
    // The direction has length 1, so its height is the sine of the pitch: 0.5 means 30 degrees up.
    // The limit applies to both angles together: 30 and 40 degrees with a limit of 10 become 6 and
    // 8.
    const Vec3 turn(DeltaAngle(look.rotationX, YawOf(toward)), glm::degrees(std::asin(toward.y)) - look.rotationY, 0);
    Turn(ClampLength(turn, maxDegrees));
}

void Thumbs::Trigger(bool pulled) {
    const Widget& button = *GUIManager::Me->LookTouchPadComponent->sprShootBack;
    // A hidden button blocks only the pull. Letting go must still work then, or the finger would
    // stay down.
    if (pulled == pulling_ || (pulled && !button.IsVisible())) return;
    pulling_ = pulled;
    if (pulled)
        InputOf(game_).Inject(input_event::FingerDown{kFireFinger, button.SpotToScreen(spot::kCenter)});
    else
        InputOf(game_).Inject(input_event::FingerUp{kFireFinger});
}

bool Thumbs::Tap(std::string_view button) {
    for (const Widget* widget : game_.FindWidgets(button)) {
        const std::optional<Vec2> pixel = game_.GetWorld().Get<Widgets>().TouchPoint(*widget);
        // Several widgets may share the name; the first that can be touched gets the tap.
        if (!pixel) continue;
        InputOf(game_).InjectTap(*pixel, kButtonFinger);
        return true;
    }
    return false;
}

} // namespace redoubt
