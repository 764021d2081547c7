/*
 * Points the player at a control, a place or a strike objective, and raises Done once it has been
 * dealt with. For a control, each update finds the widget by name, lays a blank button over it and
 * four shades around it, and a press on that button acts for the control. For an objective, each
 * update polls the battle and moves the arrow to the target's place on the screen. PointAt builds
 * the widgets that both updates use, so it must come before the first update, and LetsPlay must be
 * set before it.
 */
#include "app/tutorial/GUITutStep.h"
#include "battle/base/DefendTower.h"
#include "battle/base/SpecialTower.h"
#include "battle/bots/BotDefenderTerrorist.h"
#include "battle/hud/WidgetStrike.h"
#include "battle/player/PlayerAssets.h"
#include "game/GameManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/widgets/Widgets.h"
#include "ui/GUIManager.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

/// UI units between a control and the frame around it.
constexpr float kClearance = 6;
/// Seconds; far longer than any screen takes to open.
constexpr float kPatience = 5;
/// Seconds. A stall of the whole game counts for no more than this.
constexpr float kLongestFrame = 0.1f;

Anchors Between(Vec2 low, Vec2 high) {
    return {{low.x, 0}, {low.y, 0}, {high.x, 0}, {high.y, 0}};
}

} // namespace

GUITutStepSpecialButton& GUITutStepSpecialButton::PointAt(std::string control, std::string_view english) {
    control_ = std::move(control);
    Build(english);
    return *this;
}

GUITutStepSpecialButton& GUITutStepSpecialButton::PointAt(Vec2 place, std::string_view english) {
    place_ = place;
    // The empty name marks the step as pointing at a place: FindControl then returns null, and
    // Update falls back on place_.
    return PointAt("", english);
}

void GUITutStepSpecialButton::Build(std::string_view english) {
    content_ = kit::Group(Panel(), "Content");
    // With LetsPlay the shades are still built, at alpha 0, so Surround can place all four without
    // a check.
    for (Ref<Widget>& shade : shades_) shade = kit::Block(*content_, "Shade", {}, Tone::Backdrop, LetsPlay ? 0 : 0.55f);
    if (!english.empty()) LetsPlay ? AddHint(*content_, english) : void(AddSpeech(*content_, english, 0));

    Button& hole = kit::BlankButton(*content_, "btnTutorial", {}, ButtonKind::Bare);
    hole.Clicked.Connect(*this, &GUITutStepSpecialButton::Press);
    hole_ = hole;
    arrow_ = GUITutorialArrow::Build(hole);
    arrow_->ButtonHollow = kit::Panel(hole, "ButtonHollow", {}, Surface::Selection);
    if (english.empty()) arrow_->Owner().Get<Widget>()->Alpha = 0; // It would cover what the player is reading.
}

void GUITutStepSpecialButton::Show(float delay) {
    GUITutStep::Show(delay);
    // Without this, a step shown again would start with the waiting time of its last showing.
    missingFor_ = 0;
}

void GUITutStepSpecialButton::Update() {
    GUITutStep::Update();
    const auto& widgets = System<Widgets>();
    const Widget* control = FindControl();
    const bool hasTarget = control || control_.empty();
    SetShown(*content_, hasTarget);
    // A stall of three seconds adds only 0.1, so it takes about fifty updates without the control,
    // however slow, to run out of patience.
    missingFor_ = hasTarget ? 0 : missingFor_ + std::min(Time().RealDelta, kLongestFrame);
    if (missingFor_ > kPatience && !LetsPlay) return Stranded();

    // Units over units and pixels over pixels both give fractions of the screen. On a screen of
    // 1000 by 500 units, a place gets a margin of 0.044 by 0.088.
    const Vec2 margin = Vec2(control ? kClearance : 44) / widgets.ScreenSize();
    const Vec2 low = control ? control->PixelRect().Min() / widgets.ScreenPixels() : place_;
    const Vec2 high = control ? control->PixelRect().Max() / widgets.ScreenPixels() : place_;
    Surround(low - margin, high + margin);
}

Widget* GUITutStepSpecialButton::FindControl() const {
    if (control_.empty()) return nullptr;
    // Searched anew on each call, since screens open and close meanwhile. A control that is
    // visible but not interactable counts as missing, and the first match wins.
    for (Widget* widget : System<Widgets>().VisibleWidgets())
        if (widget->Owner().Name() == control_ && widget->IsInteractable()) return widget;
    return nullptr;
}

void GUITutStepSpecialButton::Surround(Vec2 low, Vec2 high) {
    hole_->Edges = Between(low, high);
    // The first two shades span the full width and the other two fill only the band beside the
    // hole, so no two overlap and the dimming stays even.
    shades_[0]->Edges = Between({0, 0}, {1, low.y});
    shades_[1]->Edges = Between({0, high.y}, {1, 1});
    shades_[2]->Edges = Between({0, low.y}, {low.x, high.y});
    shades_[3]->Edges = Between({high.x, low.y}, {1, high.y});
    arrow_->PointAtParentFrom(low.y > 0.5f ? spot::kBottom : spot::kTop);
}

// Looks the control up again, since it may have gone since the last update. With nothing to act
// on, the press is ignored and the step stays.
void GUITutStepSpecialButton::Press() {
    if (Instead)
        Instead();
    else if (Widget* control = FindControl())
        control->Clicked();
    else
        return;
    // Raised after the action, so the tutorial moves on only when the control has done its work.
    Done();
}

GUITutStepStrikeTime& GUITutStepStrikeTime::PointAt(TARGET target, std::string_view english) {
    Target = target;
    content_ = kit::Group(Panel(), "Content");
    AddHint(*content_, english);
    Arrow = GUITutorialArrow::Build(kit::Group(*content_, "Target", Anchors::At(spot::kCenter, {0, 0})));
    Arrow->PointAtParentFrom(spot::kTop);
    // Hidden until Update has found the target in front of the camera, or it would point at the
    // middle of the screen, where its group starts.
    SetShown(*Arrow, false);
    return *this;
}

void GUITutStepStrikeTime::Update() {
    GUITutStep::Update();
    if (IsDone()) return Done();
    SetShown(*content_, GameManager::GameMode == GameMODE::Strike && !GUIManager::Me->StrikeHUD->IsOfferingRetreat());

    const Object* target = TargetObject();
    // A missing target gives a depth of 0, and so leaves by the same early return as one behind
    // the camera.
    const Vec3 seen = target ? PlayerAssets::Me->FPSCamera->WorldToScreen(target->Position() + kUp * 1.5f) : Vec3(0);
    // Behind the camera the arrow stays where it was.
    if (seen.z <= 0) return;
    SetShown(*Arrow, true);
    // Moves the group that the arrow points at, not the arrow, whose own offset from that group
    // was set by PointAtParentFrom.
    Arrow->Owner().Parent()->Get<Widget>()->MoveToScreen(seen);
}

bool GUITutStepStrikeTime::IsDone() const {
    const WidgetStrike& battle = *GUIManager::Me->StrikeHUD;
    if (Target == TARGET::Terrorist) return GameManager::DefendTowers[0]->TerroristBot->IsDead();
    return Target == TARGET::Bomb ? battle.BombDiffused : battle.SafeBroked;
}

Object* GUITutStepStrikeTime::TargetObject() const {
    if (Target == TARGET::Terrorist) return GameManager::DefendTowers[0]->TerroristBot->Head.Get();
    return &GameManager::SpecialTowers[Target == TARGET::Bomb ? 0 : 1]->Owner();
}

} // namespace redoubt
