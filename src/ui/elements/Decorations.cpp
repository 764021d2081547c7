/*
 * Builds and runs small looping decorations. Most Build methods create the widgets, attach the
 * component to their object and keep references, and Update then sets shift, turn, scale or alpha
 * from the clock in each frame. Most values are computed from the time rather than accumulated, so
 * a skipped frame does no harm; the map's drift is the exception. The scroll arrows follow their
 * list's state instead of a clock.
 */
#include "ui/elements/Decorations.h"

#include "platform/widgets/art/Svg.h"
#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

// Shared by the beam's turn and the dots' phases, which must agree for a dot to light as the beam
// passes.
constexpr float kRadarTurnSeconds = 2;
/// The share of the visible width that a tap on a list's edge indicator scrolls, so that a card stays in sight.
constexpr float kPageTurn = 0.8f;

Widget& Window(Widget& parent, std::string name, Anchors edges) {
    Widget& window = kit::Group(parent, std::move(name), edges);
    window.ClipsChildren = true;
    return window;
}

/// A tap on it turns the list by most of a page that way, instead of landing on the card beneath.
Widget& Indicator(Widget& parent, std::string name, Vec2 side, std::string_view icon, ScrollView& list,
                  float direction) {
    Button& arrow = kit::BlankButton(parent, std::move(name), Anchors::Around(side, {32, 32}), ButtonKind::Bare);
    Sprite& disc = kit::Picture(arrow, "Disc", {}, "disc", Tone::Accent);
    kit::Picture(disc, "Icon", {}, icon, Tone::Backdrop);
    // The handler holds a Ref and checks it, so a tap after the list has gone does nothing.
    arrow.Clicked.Connect([target = Ref<ScrollView>(list), direction] {
        if (!target) return;
        const float visible = target->VisibleFraction();
        // With everything visible there is nowhere to scroll, and the division below would be by
        // zero.
        if (visible >= 1) return;
        // Value runs from 0 to 1 over the hidden part only, so a step in visible widths is
        // rescaled. With a quarter visible, 0.8 * 0.25 / 0.75 moves the value by about 0.27.
        target->SetValue(Clamp(target->Value() + direction * kPageTurn * visible / (1 - visible), 0.0f, 1.0f));
    });
    return arrow;
}

} // namespace

void GUIArrowAnimation::Update() {
    // Truncation keeps the shift to whole units.
    SetShift(*this, {0, std::trunc(AnimationCrv.At(Time().Now))});
}

void GUIScaleAlpha::Update() {
    Owner().Get<Widget>()->Alpha = curvAlpha.At(Time().RealNow);
    SetScale(*this, curvScale.At(Time().RealNow));
}

GUIWorlMapBack& GUIWorlMapBack::Build(Widget& parent, std::string name, Anchors edges, Path picture,
                                      glm::ivec2 pixels) {
    auto& view = kit::Add<TextureView>(parent, std::move(name), edges);
    auto& back = view.Owner().Add<GUIWorlMapBack>();
    back.texture_ = view;
    back.picture_ = ContentPath("sprites") / std::move(picture);
    back.pixels_ = pixels;
    return back;
}

void GUIWorlMapBack::OnEnable() {
    U = 0;
    // The picture is rasterised once, on the first showing. Later ones reuse the texture and only
    // reset the drift.
    if (texture_->Picture) return;
    texture_->Picture = std::make_shared<Texture>(Svg(picture_).Rasterize(pixels_));
    texture_->Picture->Repeat = true;
}

void GUIWorlMapBack::Update() {
    constexpr float kDrift = 0.004f;
    texture_->Uv = {U, 0, 1, 1};
    // Wrapped so that U stays within one texture width. At 0.004 widths a second, a full round
    // takes 250 seconds.
    U = Repeat(U - kDrift * Time().Delta, 1.0f);
}

GUIButtonShine& GUIButtonShine::Build(Widget& button) {
    Widget& window = Window(button, "Shine", Anchors::Fill(12, 2, 12, 2));
    auto& shine = window.Owner().Add<GUIButtonShine>();
    shine.window_ = window;
    // The strip extends 30 units past the window above and below, so its ends stay out of sight
    // once it is tilted.
    shine.ShineSprite =
        kit::Block(window, "ShineSprite", {{0.5f, -14}, {0, -30}, {0.5f, 14}, {1, 30}}, Tone::Text, 0.3f);
    SetTurn(*shine.ShineSprite, -20);
    return shine;
}

void GUIButtonShine::Update() {
    // The shift is in window widths. The strip starts in the middle, so beyond roughly half a
    // width either way it is clipped, and most of the sweep to 5 is the pause between gleams.
    SetShift(*ShineSprite, {sweep_.At(Time().Now) * window_->Size().x, 0});
}

GUIGoldShine& GUIGoldShine::Build(Widget& picture) {
    auto& shine = kit::Group(picture, "Shines").Owner().Add<GUIGoldShine>();
    // The sparkles are children of the picture itself. The "Shines" group only carries the
    // component.
    for (const Vec2 place : {Vec2{0.3f, 0.68f}, Vec2{0.72f, 0.52f}, Vec2{0.46f, 0.3f}})
        shine.GoldShines.emplace_back(kit::Picture(picture, "Shine", Anchors::Around(place, {34, 34}), "sparkle"));
    return shine;
}

void GUIGoldShine::Update() {
    float time = Time().Now;
    for (const Ref<Widget>& shine : GoldShines) {
        shine->Alpha = twinkle_.At(time);
        // The floor keeps the scale above zero while the sparkle is invisible.
        SetScale(*shine, std::max(shine->Alpha, 0.01f));
        SetTurn(*shine, 90 * Time().Now);
        // Each sparkle reads the curve 0.7 seconds ahead of the one before, so they light up in
        // turn. Their rotation uses the unshifted time and stays common to all.
        time += 0.7f;
    }
}

GUIUpgradeIcon& GUIUpgradeIcon::Build(Widget& parent, Anchors edges, Tone tone) {
    Widget& box = kit::Group(parent, "Splashes", edges);
    auto& icon = box.Owner().Add<GUIUpgradeIcon>();
    icon.AddSplashes(box, tone);
    return icon;
}

// Separate from Build so that GUIGuardAnimation can put the same rays on its own component.
void GUIUpgradeIcon::AddSplashes(Widget& box, Tone tone) {
    Splash1 = kit::Picture(box, "Splash1", {}, "rays", tone);
    Splash2 = kit::Picture(box, "Splash2", {}, "rays", tone);
}

void GUIUpgradeIcon::Update() {
    const float now = Time().Now;
    Splash1->Alpha = breath_.At(now) * AlphaMultiplayer;
    // The second set reads the same curve two seconds ahead, and turns the opposite way at the
    // same one degree a second.
    Splash2->Alpha = breath_.At(now + 2) * AlphaMultiplayer;
    SetTurn(*Splash1, now);
    SetTurn(*Splash2, -now);
}

GUIGuardAnimation& GUIGuardAnimation::Build(Widget& parent, Anchors edges, Tone tone) {
    Widget& box = kit::Group(parent, "Splashes", edges);
    auto& animation = box.Owner().Add<GUIGuardAnimation>();
    animation.AlphaMultiplayer = 1;
    animation.breath_.Amount = 0.6f;
    animation.AddSplashes(box, tone);
    return animation;
}

void GUIGuardAnimation::Update() {
    GUIUpgradeIcon::Update();
    // The curve that fades the rays is read here as degrees, so the sway keeps time with the first
    // set.
    if (Guard) SetTurn(*Guard, breath_.At(Time().Now));
}

GUIRadarEffect& GUIRadarEffect::Build(Widget& parent, Anchors edges) {
    Sprite& dial = kit::Picture(parent, "Radar Dial", edges, "radar dial");
    auto& radar = dial.Owner().Add<GUIRadarEffect>();
    radar.Radar = kit::Picture(dial, "Radar", {}, "radar beam");
    for (const Vec2 dot : {Vec2{0.14f, 0.3f}, {0.33f, -0.1f}, {0.05f, -0.2f}, {-0.26f, -0.27f}, {-0.22f, 0.12f}}) {
        const Anchors place = Anchors::Around(spot::kCenter + dot, {14, 14});
        radar.Dots.emplace_back(kit::Picture(dial, "Dot", place, "disc", Tone::Enemy));
        // Turns the dot's direction into a time offset. A yaw of 90 gives -0.5 seconds, so the dot
        // is brightest 0.5 seconds into the turn, when the beam stands at -90 degrees.
        radar.Degree.push_back(-YawOf({dot.x, 0, dot.y}) / 360 * kRadarTurnSeconds);
    }
    return radar;
}

void GUIRadarEffect::Update() {
    const float elapsed = Time().Now - StartTime;
    SetTurn(*Radar, -360 * elapsed / kRadarTurnSeconds);
    // Each dot jumps to full alpha as its phase wraps, then fades evenly over one turn. Repeat
    // must also wrap negative input, since phases can be below zero.
    for (std::size_t i = 0; i < Dots.size(); ++i)
        Dots[i]->Alpha = 1 - Repeat((elapsed + Degree[i]) / kRadarTurnSeconds, 1);
}

GUIUpgradeBotEffect& GUIUpgradeBotEffect::Build(Widget& parent, std::string name, Anchors edges) {
    Widget& window = Window(parent, std::move(name), edges);
    SetShown(window, false);
    auto& effect = window.Owner().Add<GUIUpgradeBotEffect>();
    effect.box_ = window;
    kit::Block(window, "Tint", {}, Tone::Ally, 0.12f);
    effect.Radar = kit::Block(window, "Radar", {{0, 0}, {0.5f, -6}, {1, 0}, {0.5f, 6}}, Tone::Ally, 0.25f);
    kit::Block(*effect.Radar, "Line", Anchors::Fill(0, 5, 0, 5), Tone::Ally);
    return effect;
}

void GUIUpgradeBotEffect::Update() {
    // The height is read in every frame, so the sweep follows a resized box.
    SetShift(*Radar, {0, sweep_.At(Time().Now) * box_->Size().y});
}

GUIScrollViewAdditional& GUIScrollViewAdditional::Build(Widget& parent, ScrollView& list) {
    // Takes the list's own edges, so the arrows sit at the list's sides. Those edges are read only
    // once, here.
    Widget& box = kit::Group(parent, "Indicators", list.Edges);
    auto& arrows = box.Owner().Add<GUIScrollViewAdditional>();
    arrows.list_ = list;
    arrows.LeftIndicator = Indicator(box, "ScrollLeft", spot::kLeft, "icon:chevron_left", list, -1);
    arrows.RightIndicator = Indicator(box, "ScrollRight", spot::kRight, "icon:chevron_right", list, 1);
    return arrows;
}

void GUIScrollViewAdditional::Update() {
    // A list that is more than 90 percent visible gets no arrows. Otherwise both show in the
    // middle, and the small margins below hide one when the value is nearly at its end.
    const bool scrolls = list_->VisibleFraction() <= 0.9f;
    SetShown(*LeftIndicator, scrolls && list_->Value() >= 0.01f);
    SetShown(*RightIndicator, scrolls && list_->Value() <= 0.99f);
}

} // namespace redoubt
