/*
 * Lays four copies of one arrow picture round a box and slides each along its own direction every
 * frame, all by the same curve value. Arrows[i] belongs to Directions[i], so both keep the same
 * order.
 */
#include "battle/base/overlays/GUITowerSelectionArrows.h"

#include "ui/kit/Kit.h"

namespace redoubt {
namespace {

constexpr std::array<Vec2, 4> Directions{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
constexpr float kSize = 28, kGap = 12;

} // namespace

GUITowerSelectionArrows& GUITowerSelectionArrows::Build(Widget& parent) {
    Widget& box = kit::Group(parent, "Arrows");
    auto& arrows = box.Owner().Add<GUITowerSelectionArrows>();
    for (std::size_t i = 0; i < Directions.size(); ++i) {
        const Vec2 way = Directions[i];
        const Anchors place = Anchors::Around(spot::kCenter + way / 2.0f, Vec2(kSize), way * kGap);
        arrows.Arrows[i] = kit::Picture(box, "Arrow", place, "select arrow");
        // The angle is 0 for right, 180 for left and 90 for (0, 1).
        SetTurn(*arrows.Arrows[i], glm::degrees(std::atan2(way.y, way.x)));
    }
    return arrows;
}

void GUITowerSelectionArrows::Update() {
    for (std::size_t i = 0; i < Arrows.size(); ++i) SetShift(*Arrows[i], Directions[i] * AnimCurve.At(Time().Now));
}

} // namespace redoubt
