#include "battle/base/overlays/BaseOverlay.h"

#include "battle/base/BaseObject.h"
#include "battle/base/overlays/GUITowerSelectionArrows.h"
#include "battle/level/BuildTimeCamera.h"
#include "battle/level/LevelManager.h"
#include "game/GameManager.h"
#include "platform/render/Camera.h"
#include "ui/GUIManager.h"
#include "ui/elements/Motion.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

constexpr float kRingSize = 132;
/// The rings' speed closes this many times its gap in a second.
constexpr float kEasing = 5;
/// Per second.
constexpr float kFadeRate = 4;

bool BaseIsInView() {
    return LevelManager::Me && GameManager::GameMode == GameMODE::Build &&
           (GUIManager::IsIn(SECTION::Home) || GUIManager::IsIn(SECTION::EditLayout));
}

} // namespace

Object& BaseOverlay::AddPanel(Widget& sheet) {
    Object& object = kit::Group(sheet, "Overlay", Anchors::Around(spot::kCenter, Vec2(kRingSize))).Owner();
    object.SetActive(false);
    return object;
}

Widget& BaseOverlay::Panel() const {
    return *Owner().Get<Widget>();
}

Widget& BaseOverlay::AddTag(Vec2 size) {
    constexpr float kLift = 24;
    return kit::Panel(Panel(), "Tag", Anchors::Around(spot::kCenter, size, {0, kLift + size.y / 2}), Surface::Glass);
}

void BaseOverlay::BuildRings(const BaseObject& followed) {
    followed_ = followed;
    CircleIn = kit::Picture(Panel(), "CircleIn", Anchors::Fill(12), "select ring in");
    CircleOut = kit::Picture(Panel(), "CircleOut", {}, "select ring out");
    Arrows = GUITowerSelectionArrows::Build(Panel()).Owner();
    SetSelected(false);
}

void BaseOverlay::SetSelected(bool selected) {
    Arrows->SetActive(selected);
    DesRotSpeed = selected ? InitRotSpeedActive : InitRotSpeedDeactive;
}

void BaseOverlay::LateUpdate() {
    Panel().Alpha = 0;
    if (!followed_ || !BaseIsInView()) return;
    Follow();
    TurnRings();
    CheckPosition();
}

void BaseOverlay::Follow() {
    const Vec3 point = LevelManager::Me->BuildCamera->Me->WorldToViewport(followed_->TargetPosition());
    Panel().Edges.SetRelative(Vec2(point));
    // At home a tag goes when its object is behind a house; while editing, everything must be found.
    const bool hidden =
        GUIManager::IsIn(SECTION::Home) && !LevelManager::Me->BuildCamera->Sees(followed_->TargetPosition());
    opacity_ = MoveTowards(opacity_, hidden ? 0 : 1, kFadeRate * Time().Delta);
    Panel().Alpha = point.z > 0 ? opacity_ : 0;
    // The nearer of two panels lies on top, and the selected one on top of all.
    Panel().Depth = followed_->IsSelected() ? 0 : -RoundToInt(point.z);
}

void BaseOverlay::TurnRings() {
    RotSpeed = Lerp(RotSpeed, DesRotSpeed, kEasing * Time().Delta);
    turn_ = Repeat(turn_ + RotSpeed * Time().Delta, 360);
    SetTurn(*CircleIn, turn_);
    SetTurn(*CircleOut, -2 * turn_);
    CircleIn->Alpha = CircleOut->Alpha = (RotSpeed - InitRotSpeedDeactive) / InitRotSpeedActive;
}

void BaseOverlay::CheckPosition() {
    const bool misplaced = followed_->IsSelected() && !followed_->IsPositionCorrect();
    CircleIn->Tint = CircleOut->Tint = misplaced ? theme::ColorOf(Tone::Enemy) : kWhite;
}

} // namespace redoubt
