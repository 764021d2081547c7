/*
 * Builds an arrow of three chevrons inside the widget it points at, and swings them on real time,
 * so it keeps moving while game time stands still.
 */
#include "app/tutorial/GUITutorialArrow.h"

#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

constexpr Vec2 kSize{84, 56};
/// UI units between two chevrons, and how far each moves.
constexpr float kSpacing = 18, kNudge = 10;

} // namespace

GUITutorialArrow& GUITutorialArrow::Build(Widget& parent) {
    Widget& box = kit::Group(parent, "Arrow");
    auto& arrow = box.Owner().Add<GUITutorialArrow>();
    arrow.box_ = box;
    for (float place = 0; Ref<Widget> & tail : arrow.Tails) {
        tail = kit::Picture(box, "Tail", Anchors::At(spot::kRight, {34, kSize.y}, {-kNudge - kSpacing * place, 0}),
                            "chevron");
        // The alphas are 1, 0.75 and 0.5, at offsets of -10, -28 and -46.
        tail->Alpha = 1 - 0.25f * place++;
    }
    return arrow;
}

void GUITutorialArrow::PointAtParentFrom(Vec2 side) {
    const float outward = side == spot::kTop ? 1 : -1;
    // The quarter turn stands the 84-unit length upright, so the centre goes half of it, 42,
    // outward.
    box_->Edges = Anchors::Around(side, kSize, {0, outward * kSize.x / 2});
    SetTurn(*this, -90 * outward);
}

void GUITutorialArrow::Update() {
    constexpr float kLag = 0.06f;
    for (float time = Time().RealNow; const Ref<Widget>& tail : Tails) {
        SetShift(*tail, {curvTails.At(time) * kNudge, 0});
        // Each tail follows the curve a little later than the one before.
        time -= kLag;
    }
    if (ButtonHollow) ButtonHollow->Alpha = Lerp(0.4f, 1, curvTails.At(Time().RealNow));
}

} // namespace redoubt
