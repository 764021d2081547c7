/*
 * Sends the gestures of the free touch area to whatever the current section shows: the base
 * camera, a carried object, the hangar, a showcase or a map. RouteFreeTouches connects the
 * handlers, which keep no state of their own and look up the section and the managers at each
 * gesture. A carry in the layout editor spans three of them: BeginMove marks the object, Move
 * places it, and EndMove releases it.
 */
#include "app/TouchRouting.h"

#include "battle/base/DefendTower.h"
#include "battle/flow/WidgetAttack.h"
#include "battle/flow/WidgetOpponentBase.h"
#include "battle/hangar/SouleManager.h"
#include "battle/level/BuildTimeCamera.h"
#include "battle/level/LevelManager.h"
#include "battle/level/LineOfSight.h"
#include "game/GameManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Format.h"
#include "platform/scene/World.h"
#include "platform/widgets/Label.h"
#include "screens/base/WidgetInventory.h"
#include "ui/GUIManager.h"
#include "ui/elements/GUIFreeTouch.h"
#include "ui/elements/ShowCaseRotatableItems.h"

namespace redoubt {
namespace {

/// A view glides on after the finger leaves; a carried object stops at once.
constexpr float kViewSmoothing = 10, kCarrySmoothing = 1;

// None before the first section opens, which the switches below ignore.
SECTION Current() {
    return GUIManager::CurrentSection ? GUIManager::CurrentSection->Section : SECTION::None;
}

// Also checks for a level, so callers may use LevelManager::Me straight after it.
bool IsEditingLayout() {
    return GUIManager::IsIn(SECTION::EditLayout) && LevelManager::Me;
}

// A step of 100 sideways adds 5 to the angle, while a vertical step changes the height one for
// one, with its sign turned.
void OrbitBase(Vec2 step) {
    if (!LevelManager::Me) return;
    BuildTimeCamera& camera = *LevelManager::Me->BuildCamera;
    camera.PromoAngle += step.x * 0.05f;
    camera.PromoHeight -= step.y;
}

// Moves the object that FreeTouch_BeginMove marked, or pans the camera when none is marked.
void CarryOrPan(Vec2 step, Vec2 screenPos) {
    if (!LevelManager::Me) return;
    BuildTimeCamera& camera = *LevelManager::Me->BuildCamera;
    BaseObject* carried = nullptr;
    for (BaseObject* object : AllBaseObjects())
        if (object->IsMoving) carried = object;
    if (!carried) {
        camera.EditLayDelta = step;
        return;
    }
    // FreeTouch_Move sets the view's smoothing before each call, so the carry has to set its own
    // again at each step.
    GUIManager::Me->FreeTouch->Smoothing = kCarrySmoothing;
    // Uses the finger's position, not the smoothed step, so the object stays under the finger.
    // Where the finger is over no ground, the object keeps its last place.
    if (const auto ground = camera.GroundAt(screenPos)) carried->Owner().SetPosition(*ground);
}

void SelectInLayout(Vec2 screenPos) {
    if (!LevelManager::Me) return;
    // A tap on the selected object must not undo the move that the player is making.
    BaseObject* tapped = LevelManager::Me->BuildCamera->ObjectAt(screenPos);
    // Must come before DeselectBaseObjects, which would clear the selection being tested.
    if (tapped && tapped->IsSelected()) return;
    DeselectBaseObjects();
    // Null both for a tap on nothing and for a base object that is not a tower. Either way the
    // line-of-sight plane gets no tower and the inventory is told not to show.
    auto* tower = dynamic_cast<DefendTower*>(tapped);
    tapped ? tapped->SetSelected(true) : GUIManager::GoToSubSection(SUBSECTION::None);
    LevelManager::Me->LOSPlane->SetSelectedTower(tower);
    GUIManager::Me->Inventory->RefreshAndShow(tower != nullptr);
}

void OrbitHangar(Vec2 step) {
    if (SouleManager::Me) SouleManager::Me->Drag(step);
}

void SelectInHangar(Vec2 screenPos) {
    if (SouleManager::Me) SouleManager::Me->Tap(screenPos);
}

// The callers pass negative factors, so the angle runs against the step: 10 sideways turns a
// defender by -20 and a weapon by -40.
void Spin(const Ref<ShowCaseRotatableItems>& showcase, float degrees) {
    if (showcase) showcase->Angle += degrees;
}

// Only an object that is already selected is picked up. A drag that begins anywhere else pans the
// view, so a player cannot shift a tower by accident.
void FreeTouch_BeginMove(Vec2 screenPos) {
    if (!IsEditingLayout()) return;
    BaseObject* touched = LevelManager::Me->BuildCamera->ObjectAt(screenPos);
    if (touched && touched->IsSelected()) touched->IsMoving = true;
}

// The cameras and showcases take the smoothed step and so glide on; the two maps take the exact
// one and stay with the finger.
void FreeTouch_Move(Vec2 smoothAxis, Vec2 exactDelta, Vec2 screenPos) {
    const GUIManager& gui = *GUIManager::Me;
    gui.FreeTouch->Smoothing = kViewSmoothing;
    switch (Current()) {
    case SECTION::Home: return OrbitBase(smoothAxis);
    case SECTION::EditLayout: return CarryOrPan(smoothAxis, screenPos);
    case SECTION::Defenders: return Spin(gui.DefendersShowCaseRotatableItem, smoothAxis.x * -2);
    case SECTION::HeadQuarter: return OrbitHangar(smoothAxis);
    case SECTION::Pistol:
    case SECTION::Rifle:
    case SECTION::ShotGun:
    case SECTION::Sniper:
    case SECTION::MachineGun: return Spin(gui.WeaponShowCaseRotatableItem, smoothAxis.x * -4);
    case SECTION::Equipts: return Spin(gui.EquipmentsShowCaseRotatableItem, smoothAxis.x * -4);
    case SECTION::AttackInit:
        return GUIManager::FindSection<WidgetAttack>(SECTION::AttackInit)->MoveIranMap(exactDelta);
    case SECTION::OppBase: return gui.OpponentBase->MoveBaseTexture(exactDelta);
    default: return;
    }
}

// Clears the mark on every object, and plays one sound for each that was being carried. A wrong
// position gets the error sound, but the object is not moved back here.
void FreeTouch_EndMove(Vec2) {
    if (!IsEditingLayout()) return;
    for (BaseObject* object : AllBaseObjects())
        if (std::exchange(object->IsMoving, false))
            object->System<Audio>().Play(AudioClip{object->IsPositionCorrect() ? "tower_place" : "ui_error"},
                                         GameManager::Me->GUIVolume);
}

// Sections without a case ignore taps, among them Home and the showcases, which respond only to
// drags.
void FreeTouch_Tap(Vec2 screenPos) {
    switch (Current()) {
    case SECTION::EditLayout: return SelectInLayout(screenPos);
    case SECTION::HeadQuarter: return SelectInHangar(screenPos);
    case SECTION::AttackInit: return GUIManager::FindSection<WidgetAttack>(SECTION::AttackInit)->User_Taped(screenPos);
    case SECTION::OppBase: return GUIManager::Me->OpponentBase->User_Taped(screenPos);
    default: return;
    }
}

void FreeTouch_Zoom(float sqrDistant) {
    GUIManager::Me->debugLabel->Text = Format("{0}", sqrDistant);
}

} // namespace

// The handlers reach the touch area through the GUI manager, so FreeTouch is set before any
// gesture is connected.
void RouteFreeTouches(GUIManager& gui) {
    auto& touch = GUIFreeTouch::Build(gui.SheetOf(Sheet::FreeTouch));
    gui.FreeTouch = touch;
    touch.BeginMove.Connect(FreeTouch_BeginMove);
    touch.Move.Connect(FreeTouch_Move);
    touch.EndMove.Connect(FreeTouch_EndMove);
    touch.Tap.Connect(FreeTouch_Tap);
    touch.Zoom.Connect(FreeTouch_Zoom);
}

} // namespace redoubt
