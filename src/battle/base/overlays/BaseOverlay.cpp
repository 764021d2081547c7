/*
 * Keeps a panel over a base object and animates what hangs on it: a tag whose detail is set from
 * outside, and the rings and arrows of a selected object. `Make` creates the panel and its rings,
 * and the derived class must then add the tag and `lblName`, which the later calls use unchecked.
 * Each frame starts hidden, follows the object, and then fades, turns and tints the parts.
 */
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

// In UI units.
constexpr float kRingSize = 132, kTagLift = 24;
/// The rings' speed closes this many times its gap in a second.
constexpr float kEasing = 5;
/// Per second.
constexpr float kFadeRate = 4;

Anchors TagPlace(Vec2 size) {
    // Adding half the height keeps the lower edge at `kTagLift` for each size: a tag 46 high is
    // centred at 47, so its foot is at 24.
    return Anchors::Around(spot::kCenter, size, {0, kTagLift + size.y / 2});
}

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

Widget& BaseOverlay::AddTag(Vec2 size, Vec2 briefSize) {
    fullSize_ = size;
    briefSize_ = briefSize;
    tag_ = kit::Panel(Panel(), "Tag", TagPlace(size), Surface::Glass);
    return *tag_;
}

Rect BaseOverlay::TagRect(Detail detail) const {
    const Rect panel = Panel().PixelRect();
    // The panel is `kRingSize` UI units wide, so this ratio turns pixels into UI units. If it
    // covers 264 pixels, the ratio is 0.5 and a centre at pixel 800 becomes 400.
    const Vec2 centre = panel.Centre() * (kRingSize / panel.Width), size = TagSize(detail);
    return {centre.x - size.x / 2, centre.y + kTagLift, size.x, size.y};
}

void BaseOverlay::SetDetail(Detail detail) {
    detail_ = detail;
    if (detail == Detail::None) return; // It fades out as it is.
    tag_->Edges = TagPlace(TagSize(detail));
    SetShown(*lblName, detail == Detail::Full);
}

void BaseOverlay::BuildRings(const BaseObject& followed) {
    followed_ = followed;
    CircleIn = kit::Picture(Panel(), "CircleIn", Anchors::Fill(12), "select ring in");
    CircleOut = kit::Picture(Panel(), "CircleOut", {}, "select ring out");
    Arrows = GUITowerSelectionArrows::Build(Panel()).Owner();
    // Comes last because it switches the arrows, which have to exist by then.
    SetSelected(false);
}

void BaseOverlay::SetSelected(bool selected) {
    Arrows->SetActive(selected);
    DesRotSpeed = selected ? InitRotSpeedActive : InitRotSpeedDeactive;
}

void BaseOverlay::LateUpdate() {
    // Set before the test, so that leaving early keeps the panel invisible.
    Panel().Alpha = 0;
    if (!followed_ || !BaseIsInView()) return;
    Follow();
    tag_->Alpha = MoveTowards(tag_->Alpha, detail_ == Detail::None ? 0 : 1, kFadeRate * Time().Delta);
    TurnRings();
    CheckPosition();
}

void BaseOverlay::Follow() {
    const Vec3 point = LevelManager::Me->BuildCamera->Me->WorldToViewport(followed_->TargetPosition());
    Panel().Edges.SetRelative(Vec2(point));
    // At home a tag goes when its object is behind a house; while editing, everything must be found.
    const bool hidden =
        GUIManager::IsIn(SECTION::Home) && !LevelManager::Me->BuildCamera->Sees(followed_->TargetPosition());
    // At 4 per second a full fade takes a quarter of a second.
    opacity_ = MoveTowards(opacity_, hidden ? 0 : 1, kFadeRate * Time().Delta);
    // A point behind the camera can still project onto the screen, so the panel is hidden at once
    // there. `opacity_` is kept apart, so the fade goes on undisturbed.
    Panel().Alpha = point.z > 0 ? opacity_ : 0;
    // The nearer of two panels lies on top, and the selected one on top of all.
    Panel().Depth = followed_->IsSelected() ? 0 : -RoundToInt(point.z);
}

void BaseOverlay::TurnRings() {
    // A frame of 0.02 seconds closes a tenth of the gap, so from rest towards 90 the speed goes 9,
    // then 17.1, and so on.
    RotSpeed = Lerp(RotSpeed, DesRotSpeed, kEasing * Time().Delta);
    // The wrap does not show: when `turn_` drops by 360, the outer ring jumps by 720, which is two
    // whole turns.
    turn_ = Repeat(turn_ + RotSpeed * Time().Delta, 360);
    SetTurn(*CircleIn, turn_);
    SetTurn(*CircleOut, -2 * turn_);
    // The rings fade with their speed: with the default speeds, 45 degrees a second gives an alpha
    // of 0.5, and they vanish as they come to rest.
    CircleIn->Alpha = CircleOut->Alpha = (RotSpeed - InitRotSpeedDeactive) / InitRotSpeedActive;
}

void BaseOverlay::CheckPosition() {
    // The position is tested for the selected object alone, as the selection test comes first and
    // cuts the other short.
    const bool misplaced = followed_->IsSelected() && !followed_->IsPositionCorrect();
    CircleIn->Tint = CircleOut->Tint = misplaced ? theme::ColorOf(Tone::Enemy) : kWhite;
}

} // namespace redoubt
