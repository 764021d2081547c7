/*
 * Gathers the player's movement, look and fire for each frame of a strike. Update first clears the
 * axes and fire, so nothing carries over from the last frame or into another game mode, then
 * copies the pads' axes and decides on fire from what the aim ray meets. The toggles and pending
 * presses are left alone until Clear or their readers change them.
 */
#include "battle/player/controls/InputControl.h"

#include "battle/base/DefendShield.h"
#include "battle/bots/BotDefenderTerrorist.h"
#include "battle/hud/BonusItem.h"
#include "battle/hud/GUICrossHair.h"
#include "battle/player/PlayerAssets.h"
#include "battle/player/controls/GUILookTouchPad.h"
#include "battle/player/controls/GUIMoveTouchPad.h"
#include "game/GameManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/scene/World.h"
#include "ui/GUIManager.h"
#include "ui/kit/Theme.h"
#include "ui/outside/OutsideOverlay.h"

namespace redoubt {
namespace {

/// Seconds of the trigger delay that count as none.
constexpr float kDelayIsOver = 0.01f;

bool IsTarget(const Object& object) {
    // The first component found decides alone: a dead defender's body part is no target, whatever
    // else its object carries.
    if (const auto* part = object.Get<BotBodyPart>()) return part->Bot->IsDefender() && !part->Bot->IsDead();
    if (const auto* shield = object.Get<DefendShield>()) return !shield->IsDestroyed() && !shield->MyDefender->IsDead();
    const auto* bonus = object.Get<BonusItem>();
    return bonus && !bonus->IsCollected();
}

bool CanGoBack(World& world) {
    return GUIManager::Me && GUIManager::Me->IsRunning() && !GameManager::TutorialIsRunning() &&
           !OutsideOverlay::CoversGame(world);
}

} // namespace

void InputControl::Clear() {
    fireHold = crouchHold = zoomHold = reloadPress = teamMovePress = selectNextPress = false;
    AutoTrigTimer = AutoTrigDelay;
}

void InputControl::Update() {
    moveX = moveY = lookX = lookY = 0;
    fireHold = false;
    if (GameManager::GameMode == GameMODE::Strike) {
        ReadPads();
        DecideFire();
    }
    // This stands outside the mode check, so the pause button also works when no strike is
    // running.
    if (System<Input>().ButtonDown(NamedButton::Pause) && CanGoBack(GetWorld())) GUIManager::GoBacK();
}

void InputControl::ReadPads() {
    const GUIManager& gui = *GUIManager::Me;
    lookX = gui.LookTouchPadComponent->AxisX;
    lookY = gui.LookTouchPadComponent->AxisY;
    moveX = gui.MoveTouchPadComponentDy->AxisX;
    moveY = gui.MoveTouchPadComponentDy->AxisY;
}

void InputControl::DecideFire() {
    const std::optional<Hit> hit = PlayerAssets::Me->CastAim();
    const bool onTarget = hit && IsTarget(hit->Target());
    // Time on target runs the timer down, and one frame off target refills it. With a delay of 0.2
    // and frames of 0.05 seconds, the fourth frame on target brings it to about 0 and fire begins;
    // the small threshold absorbs any rounding left over.
    AutoTrigTimer = onTarget ? std::max(AutoTrigTimer - Time().Delta, 0.0f) : AutoTrigDelay;
    if (const Ref<GUICrossHair>& reticle = PlayerAssets::Me->CrossHairControler)
        reticle->SetMyColor(theme::ColorOf(onTarget ? Tone::Enemy : Tone::Natural));

    // With automatic fire on, the shoot button and Fire1 are ignored.
    if (GameManager::AutoTrigger)
        fireHold = onTarget && AutoTrigTimer < kDelayIsOver;
    else
        fireHold = GUIManager::Me->LookTouchPadComponent->FireHold || System<Input>().ButtonHeld(NamedButton::Fire1);
}

} // namespace redoubt
