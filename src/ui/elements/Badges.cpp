/*
 * Builds small badges for the corners of widgets and animates them. Make creates the shared box
 * and pulsing disc and leaves the badge hidden, and each Build then adds its own picture.
 * Badge::Update drives them all from real time, without a start time of their own, so badges pulse
 * in step.
 */
#include "ui/elements/Badges.h"

#include "platform/core/Format.h"
#include "ui/kit/Kit.h"

namespace redoubt {

template <class T>
T& Badge::Make(Widget& parent, std::string name, Vec2 corner, Tone tone) {
    constexpr float kSize = 30, kInset = 12;
    // Pulls the badge from the corner towards the middle: a corner 0.5 from the centre on each
    // axis gives 0.5 * 12 = 6 units inwards.
    Widget& box =
        kit::Group(parent, std::move(name), Anchors::Around(corner, Vec2(kSize), (spot::kCenter - corner) * kInset));
    box.Depth = 1;
    T& badge = box.Owner().Add<T>();
    badge.box_ = box;
    badge.sprEffect = kit::Picture(box, "Effect", {}, "disc", tone);
    badge.Hide();
    return badge;
}

void Badge::Show() {
    SetShown(*this, true);
}

void Badge::Hide() {
    SetShown(*this, false);
}

void Badge::Update() {
    const float now = Time().RealNow;
    sprEffect->Alpha = alpha_.At(now);
    SetScale(*sprEffect, scale_.At(now));
    // A GUINotification sets no bobbing part, so its mark stays still.
    if (bobbing_) SetShift(*bobbing_, {0, bob_.At(now)});
}

GUINotification& GUINotification::Build(Widget& parent, std::string name, Vec2 corner) {
    auto& badge = Make<GUINotification>(parent, std::move(name), corner, Tone::Enemy);
    badge.sprMain = kit::Picture(*badge.box_, "Mark", {}, "icon Notification");
    badge.lblMain = kit::Text(*badge.box_, "Count", Anchors::Fill(3, 0, 3, 0), {Type::Tag, Align::Center});
    return badge;
}

void GUINotification::Show(int number) {
    sprMain->SpriteName = number > 0 ? "icon Notification 1" : "icon Notification";
    lblMain->Text = number > 0 ? Format("{0:N0}", number) : "";
    // The qualifier matters: a bare Show() would resolve to this overload with its default of -1
    // and recurse.
    Badge::Show();
}

void GUINotification::ShowCount(int count) {
    // Zero hides the badge here, whereas Show(0) would display the plain mark.
    count > 0 ? Show(count) : Hide();
}

GUINotifBuy& GUINotifBuy::Build(Widget& parent, std::string name, Vec2 corner) {
    auto& badge = Make<GUINotifBuy>(parent, std::move(name), corner, Tone::Gold);
    badge.bobbing_ = kit::Picture(*badge.box_, "Coin", {}, "gold");
    return badge;
}

GUINotifUpgrade& GUINotifUpgrade::Build(Widget& parent, std::string name, Vec2 corner) {
    auto& badge = Make<GUINotifUpgrade>(parent, std::move(name), corner, Tone::Money);
    badge.bobbing_ = kit::Picture(*badge.box_, "Arrow", {}, "disc", Tone::Money);
    kit::Picture(*badge.bobbing_, "Icon", Anchors::Fill(3), "icon:arrow_upward", Tone::Backdrop);
    return badge;
}

} // namespace redoubt
